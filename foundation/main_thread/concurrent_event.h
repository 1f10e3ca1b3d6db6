#pragma once

#include <atomic>
#include <functional>
#include <memory>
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
        const Platform::Subscription subscription{++_lastSubscription};
        Edit([&](Listeners& listeners) { listeners.emplace_back(subscription, callback); });
        return subscription;
    }

    void Unsubscribe(Platform::Subscription subscription) {
        Edit([&](Listeners& listeners) {
            std::erase_if(listeners, [&](const auto& listener) { return listener.first == subscription; });
        });
    }

    void Raise(Args... args) const {
        const std::shared_ptr<const Listeners> snapshot = _listeners.load();
        for (const auto& [subscription, callback] : *snapshot) callback(args...);
    }

private:
    using Listeners = std::vector<std::pair<Platform::Subscription, Callback>>;

    void Edit(const auto& change) {
        std::shared_ptr<const Listeners> current = _listeners.load();
        while (true) {
            auto changed = std::make_shared<Listeners>(*current);
            change(*changed);
            if (_listeners.compare_exchange_weak(current, std::move(changed))) return;
        }
    }

    std::atomic<std::shared_ptr<const Listeners>> _listeners{std::make_shared<const Listeners>()};
    std::atomic<std::uint32_t> _lastSubscription = 0;
};

}  // namespace Quorvane
