#pragma once

#include <typeindex>

#include "foundation/object_pool/parking_queue.h"
#include "platform/containers/ordered_map.h"
#include "ui/core/element.h"

namespace Quorvane::UI {

/// Marks the component by whose type the recycler knows a template.
class IRecyclable {
public:
    virtual ~IRecyclable() = default;
};

class ICreatable : public virtual IRecyclable {
public:
    /// Once, right after the instance is made.
    virtual void OnCreate() = 0;
};

class IReceivable : public virtual IRecyclable {
public:
    virtual void OnReceived() = 0;
};

class IReleasable : public virtual IRecyclable {
public:
    virtual void OnReleased() = 0;
};

/// Where things wait, far outside every camera's view.
inline constexpr Platform::Vector2 ParkingPosition{ParkingSpot.x, ParkingSpot.y};

/// Keeps instances of the templates in "UI/Recycler" for reuse, by the exact type of their recyclable element.
/// An instance that is handed out is the caller's, and dies with whatever the caller puts it under.
class Recycler {
public:
    enum class State { None, Initialization, Initialized };

    struct Recyclable {
        static void Describe(Platform::Fields<Recyclable>& fields);

        int Count = 1;  // made ahead by `PrePool`
        Platform::Asset<Platform::Template> Template;
    };

    static void Describe(Platform::Fields<Recycler>& fields);
    static Recycler& Instance();

    /// Start-up hook, after the first scene has loaded: builds the blocker's template.
    static void Init();

    /// Empty, with an error logged, for a type without a template.
    template <class T>
    static Platform::Ref<T> Get() {
        return Instance().Take(typeid(T)).template As<T>();
    }

    /// Nothing for no element, or for one that is parked already.
    static void Release(Platform::Ref<Element> element);

    /// Makes each entry's instances, one a frame. Only the first call does anything.
    static Platform::Routine PrePool(Platform::Action complete = {});

    static const std::vector<Recyclable>& Recyclables() { return Instance()._recyclelables; }

    /// Appends an entry unless one has a recyclable component of that type already.
    static void Add(Platform::Asset<Platform::Template> source, const std::type_info& type);

    /// Removes the entries without a template.
    static void Trim();

private:
    using Table = Platform::OrderedMap<std::type_index, Platform::Ref<const Platform::SceneObject>>;

    Platform::Ref<Element> Take(const std::type_info& type);
    Platform::Ref<Element> TakeParked(const std::type_info& type);
    Platform::Ref<Element> Create(const Platform::SceneObject& source, bool parked);
    Table& Templates();
    Platform::Transform& Root();

    std::vector<Recyclable> _recyclelables;

    Platform::OrderedMap<std::type_index, ParkingQueue<Element>> _queues;
    std::optional<Table> _table;
    Platform::Ref<Platform::Transform> _root;
    State _state = State::None;
};

}  // namespace Quorvane::UI
