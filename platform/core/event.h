#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/object.h"

namespace Platform {

using Action = std::function<void()>;

/// Names one listener of one event.
enum class Subscription : std::uint32_t { None };

/// Calls its listeners in subscription order: those subscribed when the raise began.
/// A listener may subscribe, unsubscribe, clear, or destroy the event. One whose owner is destroyed is dropped.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    Subscription Subscribe(Callback callback) { return Add({}, std::move(callback)); }
    Subscription Subscribe(const Object* owner, Callback callback) { return Add(owner->Id(), std::move(callback)); }

    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    Subscription Subscribe(Owner* owner, Method method) {
        return Add(owner->Id(), [owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); });
    }

    void Unsubscribe(Subscription subscription) {
        if (_listeners) std::erase_if(Edit(), [&](const Listener& each) { return each.subscription == subscription; });
    }

    /// Removes every listener of that owner.
    void Unsubscribe(const Object* owner) {
        if (_listeners) std::erase_if(Edit(), [&](const Listener& each) { return each.owner == owner->Id(); });
    }

    void Clear() { _listeners.reset(); }

    bool HasListeners() const {
        if (!_listeners) return false;
        for (const Listener& listener : *_listeners) {
            if (!listener.owner.IsExpired()) return true;
        }
        return false;
    }

    void Raise(Args... args) const {
        const std::shared_ptr<const Listeners> snapshot = _listeners;
        if (!snapshot) return;
        for (const Listener& listener : *snapshot) {
            if (!listener.owner.IsExpired()) listener.callback(args...);
        }
    }

private:
    struct Listener {
        Subscription subscription;
        ObjectId owner;
        Callback callback;
    };
    using Listeners = std::vector<Listener>;

    Subscription Add(ObjectId owner, Callback callback) {
        if (!callback) return Subscription::None;
        const Subscription subscription{++_lastSubscription};
        Edit().push_back({subscription, owner, std::move(callback)});
        return subscription;
    }

    /// The list to change: a fresh copy while a raise still walks the old one.
    Listeners& Edit() {
        if (!_listeners) {
            _listeners = std::make_shared<Listeners>();
        } else if (_listeners.use_count() > 1) {
            _listeners = std::make_shared<Listeners>(*_listeners);
        }
        std::erase_if(*_listeners, [](const Listener& each) { return each.owner.IsExpired(); });
        return *_listeners;
    }

    std::shared_ptr<Listeners> _listeners;
    std::uint32_t _lastSubscription = 0;
};

}  // namespace Platform
