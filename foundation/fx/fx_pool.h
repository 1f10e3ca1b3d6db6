#pragma once

#include "foundation/fx/fx.h"
#include "foundation/fx/poolable_fx.h"
#include "foundation/object_pool/parking_queue.h"
#include "platform/containers/ordered_map.h"

/// Holds the parked effects, on a persistent object far from every camera.
class FxPool final : public Platform::Component {
public:
    using Parent = Platform::Ref<Platform::Transform>;

    static FxPool& Instance();
    static Platform::Transform& Transform() { return Instance().GetTransform(); }

    /// Makes each row's instances ahead: one in this frame, then ten a frame.
    static void Init(std::vector<Fx> rows, Platform::Action complete = {});

    /// The oldest parked instance at that world position, or else a new one as from `Create`.
    static Platform::Ref<PoolableFx> Get(std::string_view name, Parent parent, const Platform::Vector3& position = {});

    /// A new instance at that local position. Empty, with a warning, for a name without a row.
    static Platform::Ref<PoolableFx> Create(std::string_view name, Parent parent, const Platform::Vector3& position);
    static Platform::Ref<PoolableFx> CreateNewObject(std::string_view name, Parent parent,
                                                     const Platform::Vector3& position) {
        return Create(name, parent, position);
    }
    static PoolableFx& InstantiatePoolableFx(const Fx& row, Parent parent, const Platform::Vector3& position);

    static void Release(PoolableFx& effect);

private:
    Platform::Routine Prewarm(Platform::Action complete);

    std::vector<Fx> _objects;
    Platform::OrderedMap<std::string, Quorvane::ParkingQueue<PoolableFx>> _pool;
};
