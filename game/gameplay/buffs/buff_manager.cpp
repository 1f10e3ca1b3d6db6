/*
 * Holds the timed and permanent buffs of each receiver and ends them when their time is up.
 * Receive records a buff in a slot, starts its ticks if it has them, and then tells the receiver.
 * One clock routine counts every held buff down each frame, reports the rest to the listener and
 * passes the expired ones to Release, which undoes what Receive set up. Ticks run in routines of
 * their own, which Release stops.
 */
#include "game/gameplay/buffs/buff_manager.h"

#include "game/gameplay/units/unit.h"

namespace Ravelmark::Gameplay {

using namespace Platform;

namespace {

constexpr float TickInterval = 1.0f;
constexpr float Tolerance = 1e-3f;  // a sum of frame durations may fall just short of a buff's time

auto FindHolder(auto& entries, const IBuffReceiver& receiver) {
    return std::ranges::find_if(entries, [&](const auto& entry) { return entry.receiver.Get() == &receiver; });
}

}  // namespace

// _update is declared last, so the lists that the clock works on are built before it starts.
BuffManager::BuffManager(Component& host) : _routineHost(&host), _update(host.StartRoutine(RunClock())) {}

BuffManager::~BuffManager() {
    Dispose();
    // The ticks run on the host, so they would go on after the manager is gone. Receivers get no
    // OnRelease here.
    for (const BuffLiveTime& held : _buffs) {
        for (const BuffData& data : held.slots) data.ticks.Stop();
    }
}

void BuffManager::Receive(IBuffReceiver& receiver, const IBuff& buff, Ref<IDamager> damager) {
    if (Contains(receiver, buff)) return;
    if (const auto* unit = dynamic_cast<const Unit*>(&receiver); unit && unit->GetHealth().IsDead()) return;
    // A constant buff takes no slot, so Contains stays false for it, it can be received again, and
    // Release ignores it.
    if (buff.IsConstant()) return receiver.OnReceive(buff);

    BuffLiveTime& held = LiveTimeOf(receiver);
    std::size_t slot = held.slots.size();
    if (held.freeSlots.empty()) {
        held.slots.emplace_back();
    } else {
        // With three slots and 0 and then 2 freed, the next buff takes 2, the one after it 0, and
        // a third is appended as 3.
        slot = held.freeSlots.back();
        held.freeSlots.pop_back();
    }
    held.slots[slot] = {&buff, buff.Time()};

    if (const auto* tickable = dynamic_cast<const IUnitTickableBuff*>(&buff)) {
        const RoutineHandle ticks = _routineHost->StartRoutine(Tick(&receiver, tickable, damager));
        // Looked up again by index, because a buff granted in the meantime could grow the vector
        // and move its elements.
        held.slots[slot].ticks = ticks;
    }
    // Comes after the bookkeeping, so a receiver that grants the same buff again from here is
    // turned away by Contains.
    receiver.OnReceive(buff);
}

void BuffManager::Release(IBuffReceiver& receiver, const IBuff& buff) {
    if (!Contains(receiver, buff)) return;
    BuffLiveTime& held = LiveTimeOf(receiver);
    const auto data = std::ranges::find(held.slots, &buff, &BuffData::buff);
    // Empties the slot before the receiver is told, so a nested Release of the same buff finds
    // nothing to do.
    std::exchange(*data, {}).ticks.Stop();
    held.freeSlots.push_back(data - held.slots.begin());
    receiver.OnRelease(buff);
}

bool BuffManager::Contains(const IBuffReceiver& receiver, const IBuff& buff) const {
    const auto held = FindHolder(_buffs, receiver);
    return held != _buffs.end() && std::ranges::count(held->slots, &buff, &BuffData::buff) > 0;
}

void BuffManager::Subscribe(IBuffReceiver& receiver, IBuffListener& listener) {
    if (FindHolder(_buffListeners, receiver) == _buffListeners.end()) _buffListeners.push_back({&receiver, &listener});
}

void BuffManager::Unsubscribe(IBuffReceiver& receiver) {
    std::erase_if(_buffListeners, [&](const Listener& each) { return each.receiver.Get() == &receiver; });
}

BuffManager::BuffLiveTime& BuffManager::LiveTimeOf(IBuffReceiver& receiver) {
    const auto held = FindHolder(_buffs, receiver);
    // Adding to the end of a deque leaves references to its other entries valid, which callers
    // rely on while receivers react.
    return held != _buffs.end() ? *held : _buffs.emplace_back(&receiver);
}

IBuffListener* BuffManager::ListenerOf(const Ref<IBuffReceiver>& receiver) const {
    const auto entry = std::ranges::find(_buffListeners, receiver, &Listener::receiver);
    return entry == _buffListeners.end() ? nullptr : entry->listener.Get();
}

Routine BuffManager::RunClock() {
    while (true) {
        _expires.clear();
        // Goes by index, since a listener may grant a buff to a new receiver, and the added entry
        // would invalidate iterators.
        for (std::size_t index = 0; index < _buffs.size(); ++index) CountDown(_buffs[index]);
        // Released only after the countdown, so that no slot changes while CountDown walks over
        // them. The receiver may be gone by now.
        for (const auto& [receiver, buff] : _expires) {
            if (receiver) Log::Guarded([&] { Release(*receiver, *buff); });
        }
        co_await NextFrame();
    }
}

void BuffManager::CountDown(BuffLiveTime& held) {
    _running.clear();
    for (BuffData& data : held.slots) {
        if (!data.buff) continue;
        if (data.buff->IsPermanent()) {
            _running.push_back({data.buff, RunningBuff::Forever});
        } else if ((data.time -= Time::Delta()) <= Tolerance) {
            _expires.emplace_back(held.receiver, data.buff);
        } else {
            _running.push_back({data.buff, data.time});
        }
    }
    if (IBuffListener* listener = ListenerOf(held.receiver)) Log::Guarded([&] { listener->OnBuffUpdated(_running); });
}

// The first tick comes at once: a buff of 3 seconds ticks at 0, 1 and 2. The references are taken
// by value, so the routine keeps its own while it waits, and it ends when the receiver is gone.
Routine BuffManager::Tick(Ref<IBuffReceiver> receiver, const IUnitTickableBuff* buff, Ref<IDamager> damager) {
    // A debuff without a damager goes through the plain OnTick.
    const bool harms = buff->IsDeBuff() && damager;
    // A tick that falls due just as the buff runs out is left out, whichever of the two a frame comes to first.
    for (float held = 0.0f; receiver && (buff->IsPermanent() || held < buff->Time()); held += TickInterval) {
        if (harms) {
            receiver->OnTickDeBuff(*buff, damager);
        } else {
            receiver->OnTick(*buff);
        }
        co_await Seconds(TickInterval);
    }
}

}  // namespace Ravelmark::Gameplay
