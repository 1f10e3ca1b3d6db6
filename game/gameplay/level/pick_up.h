#pragma once

#include "foundation/object_pool/pool_hooks.h"
#include "game/gameplay/buffs/buff.h"
#include "game/gameplay/level/pick_up_type.h"
#include "platform/core/event.h"
#include "platform/physics/collider.h"

namespace Ravelmark::Gameplay {

/// A buff that lies in the arena until someone who can use it walks over it.
class PickUp final : public Platform::Component,
                     public Platform::ITriggerListener,
                     public Quorvane::ObjectPool::IReceivable {
public:
    /// Raised once, by a pick-up that does not go back to its pool by itself.
    Platform::Event<PickUp&> Collected;

    static void Describe(Platform::Fields<PickUp>& fields) {
        fields.Required("_type", &PickUp::_type);
        fields.Optional("AutoRelease", &PickUp::_autoRelease);
    }

    const IBuff& Buff() const;
    bool Picked() const { return _picked; }

    void OnReceived() override { _picked = false; }

private:
    void OnTriggerStay(Platform::Collider& other) override;

    PickUpType _type = PickUpType::SpeedUp;
    bool _autoRelease = false;

    bool _picked = false;
};

}  // namespace Ravelmark::Gameplay
