/*
 * Gives a buff to whatever stays in the trigger, if its receiver does not reject the buff and can
 * use it, then retires the pick-up to its pool or through its event.
 */
#include "game/gameplay/level/pick_up.h"

#include "game/gameplay/buffs/buffs.h"
#include "game/gameplay/level/pools.h"
#include "game/gameplay/match/game_instance.h"

namespace Ravelmark::Gameplay {

const IBuff& PickUp::Buff() const { return Buffs::GetBuff(_type); }

void PickUp::OnTriggerStay(Platform::Collider& other) {
    if (_picked || other.IsTrigger()) return;
    const auto receiver = other.GetComponent<IBuffReceiver>();
    if (!receiver || receiver->IsReject(Buff()) || !Buff().CanApply(*receiver)) return;

    // Set before the hand-over, so later callbacks return at once until OnReceived clears it.
    _picked = true;
    GameInstance::GetBuffManager()->Receive(*receiver, Buff());
    if (_autoRelease) {
        Quorvane::ObjectPool::PickUps::Release(*this);
    } else {
        Collected.Raise(*this);
        // The spawner subscribes anew at each spawn, so a reused pick-up must not keep its old
        // listeners.
        Collected.Clear();
    }
}

}  // namespace Ravelmark::Gameplay
