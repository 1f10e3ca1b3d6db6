#pragma once

#include <concepts>
#include <vector>

#include "foundation/object_pool/parking_queue.h"
#include "foundation/object_pool/poolable_component.h"
#include "foundation/object_pool/singleton_asset.h"
#include "platform/async/waits.h"
#include "platform/containers/ordered_map.h"
#include "platform/resources/template.h"
#include "platform/scene/scene.h"

namespace Quorvane::ObjectPool {

/// One authored entry of a pool. An entry without a template is ignored.
template <class TKey>
struct PoolItem {
    static void Describe(Platform::Fields<PoolItem>& fields) {
        fields.Required("Key", &PoolItem::Key);
        fields.Optional("Template", &PoolItem::Template);
        fields.Optional("Count", &PoolItem::Count);
    }

    TKey Key{};
    Platform::Asset<Platform::Template> Template;
    std::uint32_t Count = 0;  // made ahead by `PrePool`
};

/// Hosts a pool's routines.
class RoutineRunner final : public Platform::Component {};

class IPool {
public:
    virtual ~IPool() = default;
    virtual Platform::Routine CreateAhead() = 0;
};

template <class TKey>
class IKeyedPool {
public:
    virtual ~IKeyedPool() = default;
    virtual Platform::Ref<Platform::SceneObject> TakeOut(TKey key) = 0;
    virtual void GiveBack(Platform::SceneObject& object) = 0;
};

/// Scene objects that are reused instead of made anew, by key. A concrete pool is a settings asset:
///
///     class Gems final : public Pool<Gems, PoolItem<GemKind>, PooledGem, GemKind> {};
///
/// with a start-up hook that calls `Gems::Instance().InitPool()` once the first scene has loaded.
template <class TPool, class TItem, class TComponent, class TKey>
    requires std::derived_from<TItem, PoolItem<TKey>> && std::derived_from<TComponent, PoolableComponent<TKey>>
class Pool : public SingletonAsset<TPool>, public IKeyedPool<TKey>, public IPool {
    template <class T>
    using Ref = Platform::Ref<T>;
    using Parent = Ref<Platform::Transform>;

public:
    using SingletonAsset<TPool>::Instance;

    static void Describe(Platform::Fields<Pool>& fields) { fields.Optional("Items", &Pool::Items); }

    /// The `T` on the root of an object for the key, which is now active and in the active scene, and dies with that
    /// scene unless it is given back. Empty, with an error in the log, for a key that the pool does not have.
    template <class T>
    static Ref<T> Get(TKey key) {
        return Place<T>(key, {}, {}, {});
    }

    template <class T>
    static Ref<T> Get(TKey key, Parent parent) {
        return Place<T>(key, {}, {}, parent);
    }

    template <class T>
    static Ref<T> Get(TKey key, const Platform::Vector3& position, Parent parent = {}) {
        return Place<T>(key, position, {}, parent);
    }

    template <class T>
    static Ref<T> Get(TKey key, const Platform::Vector3& position, const Platform::Quaternion& rotation,
                      Parent parent = {}) {
        return Place<T>(key, position, rotation, parent);
    }

    /// The same, but in the pool's own scene, which is never unloaded.
    template <class T>
    static Ref<T> GetShared(TKey key) {
        Pool& pool = Instance();
        const Ref<Platform::SceneObject> object = pool.TakeOut(key);
        if (!object) return {};
        object->MoveToScene(*pool._sharedObjects);
        return object->GetComponent<T>();
    }

    static void Release(const Platform::Component& component) { Release(component.GetObject()); }
    static void Release(Platform::SceneObject& object) { Instance().GiveBack(object); }

    /// Adds each entry's `Count` objects, one a frame for each key.
    static Platform::Routine PrePool() { return Instance().CreateAhead(); }

    void InitPool() {
        TemplatesToPool.clear();
        PooledObjects.clear();
        for (const TItem& item : Items) {
            if (!item.Template) continue;
            if (TemplatesToPool.TryAdd(item.Key, &item)) {
                PooledObjects[item.Key].Reserve(item.Count);
            } else {
                Platform::Log::Error("{} Key {} is listed twice; the first item is used.", Tag(), NameOf(item.Key));
            }
        }
        _routineRunner = Platform::CreatePersistent<RoutineRunner>(Tag());
        _rootTransform = &_routineRunner->GetTransform();
        _rootTransform->SetPosition(ParkingSpot);
        _sharedObjects = Platform::Scenes::Create(Tag());
    }

    Ref<Platform::SceneObject> TakeOut(TKey key) override {
        if (!TemplatesToPool.Contains(key)) {
            Platform::Log::Error("{} Key {} not found.", Tag(), NameOf(key));
            return {};
        }
        Ref<TComponent> pooled = PooledObjects[key].Take();
        if (!pooled) pooled = &Create(key);
        Platform::SceneObject& object = pooled->GetObject();
        object.GetTransform().SetParent({});
        object.MoveToScene(Platform::Scenes::Active());
        pooled->Received();
        return &object;
    }

    void GiveBack(Platform::SceneObject& object) override {
        const Ref<TComponent> pooled = object.GetComponent<TComponent>();
        if (!pooled) return Platform::Log::Error("{} Object {} is not from this pool.", Tag(), object.Name());
        if (pooled->InPool()) {
            return Platform::Log::Warning("{} Object with key {}, already released.", Tag(), NameOf(pooled->Key()));
        }
        pooled->Released();
        object.GetTransform().SetParent(_rootTransform);
        object.GetTransform().SetLocalPosition({});
        PooledObjects[pooled->Key()].Park(*pooled);
    }

    Platform::Routine CreateAhead() override {
        if (TemplatesToPool.empty()) {
            Platform::Log::Warning("{} Nothing to pre pool.", Tag());
            co_return;
        }
        std::vector<Platform::RoutineHandle> routines;
        routines.reserve(Items.size());
        for (const auto& [key, item] : TemplatesToPool) {
            routines.push_back(_routineRunner->StartRoutine(CreateOneEachFrame(key, item->Count)));
        }
        for (const Platform::RoutineHandle& routine : routines) co_await routine;
    }

    std::vector<TItem> Items;

private:
    static std::string Tag() { return "[" + Platform::TypeName<TPool>() + "]"; }

    static std::string NameOf(TKey key) {
        if constexpr (std::is_enum_v<TKey>) {
            return Platform::EnumName(key);
        } else {
            return fmt::format("{}", key);
        }
    }

    template <class T>
    static Ref<T> Place(TKey key, std::optional<Platform::Vector3> position,
                        std::optional<Platform::Quaternion> rotation, Parent parent) {
        const Ref<Platform::SceneObject> object = Instance().TakeOut(key);
        if (!object) return {};
        Platform::Transform& transform = object->GetTransform();
        if (parent) transform.SetParent(parent);
        if (position) transform.SetPosition(*position);
        if (rotation) transform.SetRotation(*rotation);
        return object->GetComponent<T>();
    }

    TComponent& Create(TKey key) {
        const Ref<Platform::SceneObject> object = Platform::Instantiate(TemplatesToPool[key]->Template, _rootTransform);
        object->GetTransform().SetLocalPosition({});
        TComponent& pooled = *object->AddComponent<TComponent>();
        pooled.Create(key, true);
        return pooled;
    }

    Platform::Routine CreateOneEachFrame(TKey key, std::uint32_t count) {
        for (; count > 0; --count) {
            PooledObjects[key].Park(Create(key));
            co_await Platform::NextFrame();
        }
    }

    Platform::OrderedMap<TKey, const TItem*> TemplatesToPool;
    Platform::OrderedMap<TKey, ParkingQueue<TComponent>> PooledObjects;
    Ref<Platform::Transform> _rootTransform;
    Ref<RoutineRunner> _routineRunner;
    Ref<Platform::Scene> _sharedObjects;
};

}  // namespace Quorvane::ObjectPool
