#pragma once

#include "foundation/object_pool/pool_hooks.h"
#include "platform/scene/component.h"

namespace Quorvane::ObjectPool {

/// What a pool adds to each object that it creates. Only the pool calls `Create`, `Received` and `Released`.
template <class TKey>
class PoolableComponent : public Platform::Component {
public:
    TKey Key() const { return _key; }
    bool InPool() const { return _inPool; }

    void Create(TKey key, bool inPool) {
        _inPool = inPool;
        _key = key;
        GetObject().SetActive(false);
        if (const auto creatable = GetComponent<ICreatable>()) creatable->OnCreated();
        _receivable = GetComponent<IReceivable>();
        _releasable = GetComponent<IReleasable>();
        OnCreate();
    }

    void Received() {
        _inPool = false;
        GetObject().SetActive(true);
        if (_receivable) _receivable->OnReceived();
        OnReceived();
    }

    void Released() {
        _inPool = true;
        if (_releasable) _releasable->OnReleased();
        GetObject().SetActive(false);
        OnReleased();
    }

protected:
    virtual void OnCreate() {}
    virtual void OnReceived() {}
    virtual void OnReleased() {}

private:
    TKey _key{};
    bool _inPool = false;
    Platform::Ref<IReceivable> _receivable;
    Platform::Ref<IReleasable> _releasable;
};

}  // namespace Quorvane::ObjectPool
