#pragma once

#include <functional>

#include "foundation/fx/fx.h"
#include "foundation/fx/poolable_fx.h"
#include "platform/containers/ordered_map.h"
#include "platform/core/global.h"

/// The effect table, "FXs", and the way to its particle effects by name.
class FxManager {
public:
    /// When set, runs on every effect on its way back to the pool.
    static inline Platform::Global<std::function<void(PoolableFx&)>> ResetFx;

    static void Describe(Platform::Fields<FxManager>& fields) {
        fields.Optional("Groups", &FxManager::Groups);
        fields.Optional("Effects", &FxManager::Effects);
    }

    static FxManager& Instance();

    /// Start-up hook, after the first scene has loaded: indexes the table and fills the pool.
    static void Init();

    /// An effect under `parent`, which it dies with unless it is released first. With `autoRelease` it goes back by
    /// itself when its particles have run out. Empty, with a warning, for a name that the table lacks.
    static Platform::Ref<PoolableFx> Get(std::string_view name, Platform::Ref<Platform::Transform> parent,
                                         const Platform::Vector3& localPosition = {}, bool autoRelease = true);
    static Platform::Ref<PoolableFx> GetAndPlay(std::string_view name, Platform::Ref<Platform::Transform> parent,
                                                const Platform::Vector3& localPosition = {}, bool autoRelease = true);

    /// Nothing for an effect that is not in use.
    static void Release(Platform::Ref<PoolableFx> effect);
    static void Release(const EffectGroup& group);

    std::vector<EffectGroup> Groups;
    std::vector<Fx> Effects;

private:
    Platform::OrderedMap<std::string, std::vector<const Fx*>> _effectsByGroup;
    Platform::OrderedMap<std::string, const Fx*> _effectsByType;
    std::vector<Platform::Ref<PoolableFx>> _usedEffects;
};
