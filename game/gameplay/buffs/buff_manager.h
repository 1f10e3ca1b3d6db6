#pragma once

#include <deque>

#include "game/gameplay/buffs/buff.h"
#include "platform/scene/component.h"

namespace Ravelmark::Gameplay {

/// Grants, times, ticks and releases the buffs of one match.
class BuffManager final : public Platform::Object {
public:
    /// The clock and the ticks run on the host.
    explicit BuffManager(Platform::Component& host);
    ~BuffManager() override;

    /// A buff that is held already is neither refreshed nor stacked, and a dead unit receives nothing.
    void Receive(IBuffReceiver& receiver, const IBuff& buff, Platform::Ref<IDamager> damager = {});
    void Release(IBuffReceiver& receiver, const IBuff& buff);
    bool Contains(const IBuffReceiver& receiver, const IBuff& buff) const;

    /// A receiver has one listener at most: the first stays.
    void Subscribe(IBuffReceiver& receiver, IBuffListener& listener);
    void Unsubscribe(IBuffReceiver& receiver);

    /// Stops the clock.
    void Dispose() { _update.Stop(); }

private:
    struct BuffData {
        const IBuff* buff = nullptr;  // null in a free slot
        float time = 0.0f;
        Platform::RoutineHandle ticks;
    };

    /// What one receiver holds. A new buff takes the slot that was freed last, so the others keep their places in a
    /// list.
    struct BuffLiveTime {
        Platform::Ref<IBuffReceiver> receiver;
        std::vector<BuffData> slots;
        std::vector<std::size_t> freeSlots;
    };

    struct Listener {
        Platform::Ref<IBuffReceiver> receiver;
        Platform::Ref<IBuffListener> listener;
    };

    BuffLiveTime& LiveTimeOf(IBuffReceiver& receiver);
    IBuffListener* ListenerOf(const Platform::Ref<IBuffReceiver>& receiver) const;
    Platform::Routine RunClock();
    void CountDown(BuffLiveTime& held);
    Platform::Routine Tick(Platform::Ref<IBuffReceiver> receiver, const IUnitTickableBuff* buff,
                           Platform::Ref<IDamager> damager);

    Platform::Ref<Platform::Component> _routineHost;
    std::deque<BuffLiveTime> _buffs;  // entries stay where they are while receivers react
    std::vector<Listener> _buffListeners;
    std::vector<std::pair<Platform::Ref<IBuffReceiver>, const IBuff*>> _expires;
    std::vector<RunningBuff> _running;
    Platform::RoutineHandle _update;
};

}  // namespace Ravelmark::Gameplay
