#pragma once

/// What a component on the root of a pooled object can hear of. Only the first component with each hook does.
namespace Quorvane::ObjectPool {

class IPoolable {
public:
    virtual ~IPoolable() = default;
};

class ICreatable {
public:
    virtual ~ICreatable() = default;

    /// Once, on the new and inactive object.
    virtual void OnCreated() = 0;
};

class IReceivable {
public:
    virtual ~IReceivable() = default;

    /// Each time the object is taken out, once it is active.
    virtual void OnReceived() = 0;
};

class IReleasable {
public:
    virtual ~IReleasable() = default;

    /// Each time the object is given back, while it is still active.
    virtual void OnReleased() = 0;
};

}  // namespace Quorvane::ObjectPool
