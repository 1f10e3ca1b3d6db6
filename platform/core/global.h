#pragma once

namespace Platform {

/// Destroys the value of every `Global`, newest first. The engine calls this when it shuts down.
void ResetGlobals();

namespace Detail {
void TrackGlobal(void* global, void (*reset)(void*));
}

/// Process-wide state: made on first use, and gone when the engine shuts down, so that the next launch starts afresh.
/// Declare it at namespace scope or `static inline`. Its first use must be on the main thread.
template <class T>
class Global {
public:
    constexpr Global() = default;
    Global(const Global&) = delete;
    Global& operator=(const Global&) = delete;

    T& operator*() { return _value ? *_value : Create(); }
    T* operator->() { return &**this; }

    /// Whether anything has used the value since launch.
    bool Exists() const { return _value != nullptr; }

private:
    T& Create() {
        _value = new T();
        Detail::TrackGlobal(this, [](void* global) {
            T*& value = static_cast<Global*>(global)->_value;
            delete value;
            value = nullptr;
        });
        return *_value;
    }

    T* _value = nullptr;  // released by ResetGlobals, never by static destruction
};

}  // namespace Platform
