#pragma once

#include <any>
#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/geometry.h"
#include "platform/core/names.h"
#include "platform/core/object.h"
#include "platform/resources/data.h"
#include "platform/scene/layers.h"

namespace Platform {

class Component;
class SceneObject;

/// A packaged resource, shared by all who use it.
template <class T>
using Asset = std::shared_ptr<T>;

namespace Detail {
/// Defined with the resources; throws when the asset is missing or malformed.
template <class T>
Asset<T> RequireAsset(std::string_view path);
}  // namespace Detail

/// Sees each `Ref` in a field, and returns what it should point to from now on.
using RefVisitor = std::function<Object*(Object*)>;

/// How values of one type are read and copied.
struct FieldType {
    /// `owner` is the object from which references are looked up; null in settings.
    void (*read)(void* value, const Data& data, const SceneObject* owner);
    void (*copy)(void* to, const void* from);
    void (*visitRefs)(void* value, const RefVisitor& visit);
};

/// One authored field of a component or record.
struct Field {
    std::string_view name;
    bool required;
    const FieldType* type;
    std::function<void*(void*)> locate;  // from the whole to the field
    std::vector<std::any> annotations;   // for introspection; loading and copying ignore them
};
using FieldList = std::vector<Field>;

namespace Detail {
template <class V>
const FieldType& FieldTypeOf();
}

/// Collects the authored fields of `T`. That one description serves loading, copying and introspection.
///
/// A field is a bool, number, string, `enum class` (by name; flags as a list of names), vector or `Rect` (a list of
/// numbers), `Color` ("#RRGGBB", "#RRGGBBAA" or a list), `LayerMask`, `NamedLayer`, `Ref` (an object's name),
/// `Asset` (a resource path), a record with a `Describe` of its own, a type with `static T FromData(const Data&)`,
/// or a `std::vector`, `std::array` or `std::optional` of these.
///
/// Any values after the member annotate the field.
template <class T>
class Fields {
public:
    template <class V, class Owner, class... Annotations>
    void Required(std::string_view name, V Owner::* member, Annotations... annotations) {
        Add(name, member, true);
        (_list.back().annotations.emplace_back(std::move(annotations)), ...);
    }

    template <class V, class Owner, class... Annotations>
    void Optional(std::string_view name, V Owner::* member, Annotations... annotations) {
        Add(name, member, false);
        (_list.back().annotations.emplace_back(std::move(annotations)), ...);
    }

    /// Takes in the fields of a base class. A class without a `Describe` of its own has its base's anyway.
    template <class Base>
    void Inherit() {
        if constexpr (requires { &Base::Describe; }) Include(&Base::Describe);
    }

    /// The class's own fields, then those of its bases.
    FieldList Take() {
        for (Field& field : _inherited) _list.push_back(std::move(field));
        return std::move(_list);
    }

private:
    template <class V, class Owner>
    void Add(std::string_view name, V Owner::* member, bool required) {
        const auto locate = [member](void* whole) -> void* { return &(static_cast<T*>(whole)->*member); };
        _list.push_back({name, required, &Detail::FieldTypeOf<V>(), locate, {}});
    }

    template <class Described>
    void Include(void (*describe)(Fields<Described>&)) {
        Fields<Described> inherited;
        describe(inherited);
        for (Field& field : inherited.Take()) {
            if constexpr (!std::same_as<Described, T>) {
                field.locate = [inBase = std::move(field.locate)](void* whole) {
                    return inBase(static_cast<Described*>(static_cast<T*>(whole)));
                };
            }
            _inherited.push_back(std::move(field));
        }
    }

    FieldList _list;
    FieldList _inherited;
};

template <class T>
const FieldList& FieldsOf() {
    static const FieldList list = [] {
        Fields<T> fields;
        fields.template Inherit<T>();
        return fields.Take();
    }();
    return list;
}

/// Sets the fields of `whole` from a JSON object. A key that is neither a field nor `reserved` is an error.
void ReadFields(const FieldList& fields, void* whole, const Data& data, const SceneObject* owner,
                std::initializer_list<std::string_view> reserved = {});

void VisitRefs(const FieldList& fields, void* whole, const RefVisitor& visit);

/// What the engine knows about a class of components.
struct ComponentType {
    const std::type_info& id;
    const FieldList& fields;
    Component* (*create)();  // null for an abstract class
    bool (*isInstance)(const Component&);
};

template <class T>
const ComponentType& ComponentTypeOf() {
    constexpr auto create = []() -> Component* (*)() {
        if constexpr (std::is_default_constructible_v<T>) {
            return []() -> Component* { return new T(); };
        } else {
            return nullptr;
        }
    }();
    static const ComponentType type{typeid(T), FieldsOf<T>(), create, [](const Component& component) {
                                        return dynamic_cast<const T*>(&component) != nullptr;
                                    }};
    return type;
}

/// The living objects that one described field of a component points to.
std::vector<Ref<Object>> TargetsOf(Component& component, const Field& field);

}  // namespace Platform

#include "platform/resources/field_types.h"
#include "platform/resources/resources.h"
