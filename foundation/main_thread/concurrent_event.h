#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/core/event.h"

namespace Quorvane {

/// An event that any thread may subscribe to or leave. It calls the listeners that it had when the raise began.
template <class... Args>
class ConcurrentEvent {
public:
    using Callback = std::function<void(Args...)>;

    Platform::Subscription Subscribe(Callback callback) {
        if (!callback) return Platform::Subscription::None;
        const std::lock_guard lock(_mutex);
        const Platform::Subscription subscription{++_lastSubscription};
        Edit().emplace_back(subscription, std::move(callback));
        return subscription;
    }

    void Unsubscribe(Platform::Subscription subscription) {
        const std::lock_guard lock(_mutex);
        std::erase_if(Edit(), [&](const auto& listener) { return listener.first == subscription; });
    }

    void Raise(Args... args) const {
        std::unique_lock lock(_mutex);
        const std::shared_ptr<const Listeners> snapshot = _listeners;
        lock.unlock();
        for (const auto& [subscription, callback] : *snapshot) callback(args...);
    }

private:
    using Listeners = std::vector<std::pair<Platform::Subscription, Callback>>;

    /// A fresh copy takes the list's place, as a raise may be walking the old one.
    Listeners& Edit() {
        _listeners = std::make_shared<Listeners>(*_listeners);
        return *_listeners;
    }

    mutable std::mutex _mutex;
    std::shared_ptr<Listeners> _listeners = std::make_shared<Listeners>();
    std::uint32_t _lastSubscription = 0;
};

}  // namespace Quorvane
