#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Platform {

/// Names an `Object` without keeping it alive: a slot, and which of the slot's tenants is meant.
class ObjectId {
public:
    bool IsAlive() const { return _slot < _generations.size() && _generations[_slot] == _generation; }

    /// True once the object is gone; false for an id that never named one.
    bool IsExpired() const { return _generation != 0 && !IsAlive(); }

    bool operator==(const ObjectId&) const = default;

private:
    friend class Object;

    static inline constinit std::vector<std::uint32_t> _generations;
    static inline constinit std::vector<std::uint32_t> _freeSlots;

    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

/// Anything that a `Ref` can point to, and that can own listeners, tweens and tasks. Main thread only.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId Id() const { return _id; }

protected:
    /// Kills every `Ref` to this object ahead of its destructor.
    void Expire();

private:
    ObjectId _id;
};

namespace Detail {
[[noreturn]] void ThrowDeadRef();
}

/// A link to an object, or to an interface of one, that tests false once the object is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : _target(target) {
        if (!target) return;
        if constexpr (std::derived_from<U, Object>) {
            _id = static_cast<const Object*>(target)->Id();
        } else {
            _id = dynamic_cast<const Object&>(*target).Id();
        }
    }

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : _target(other.Get()), _id(other.Id()) {}

    explicit operator bool() const { return _id.IsAlive(); }

    /// Null when empty or dead. Not to be kept beyond the frame.
    T* Get() const { return _id.IsAlive() ? _target : nullptr; }

    /// Throws when empty or dead.
    T& operator*() const {
        if (!_id.IsAlive()) Detail::ThrowDeadRef();
        return *_target;
    }
    T* operator->() const { return &**this; }

    /// The same object as another type or interface; empty when it is none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    ObjectId Id() const { return _id; }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return _id == other.Id();
    }
    template <class U>
    bool operator==(U* other) const {
        return *this == Ref<U>(other);
    }

private:
    T* _target = nullptr;
    ObjectId _id;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace Platform
