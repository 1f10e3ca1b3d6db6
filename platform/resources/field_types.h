/*
 * Chooses at compile time how a C++ type is read from JSON, and hides that choice behind a table
 * of function pointers. `ReadValue` picks a branch by type and calls itself for the contents of
 * containers; a record goes through `ReadFields`, which comes back to `ReadValue` by way of each
 * field's `FieldType`. `VisitRefsIn` walks the same nesting to reach the references. `FieldTypeOf`
 * binds both to one type, so that field lists can work on `void*`.
 */
#pragma once

// How each kind of field is read. Included by fields.h.

#include <limits>
#include <span>

namespace Platform {
namespace Detail {

// `IsA<std::vector<int>, std::vector>` is true, `IsA<int, std::vector>` is false.
template <class V, template <class...> class Shape>
inline constexpr bool IsA = false;
template <template <class...> class Shape, class... Args>
inline constexpr bool IsA<Shape<Args...>, Shape> = true;

// `std::array` needs a test of its own, because its size is not a type and cannot match
// `class...`.
template <class V>
inline constexpr bool IsArray = false;
template <class Item, std::size_t Count>
inline constexpr bool IsArray<std::array<Item, Count>> = true;

// `ReadValue` calls these by qualified name, so a new overload must be declared above it to be
// found. The non-const reference rules out conversions: an `int` does not end up in the `bool`
// overload.
void ReadPlain(bool& value, const Data& data);
void ReadPlain(std::string& value, const Data& data);
void ReadPlain(Vector2& value, const Data& data);
void ReadPlain(Vector3& value, const Data& data);
void ReadPlain(Vector4& value, const Data& data);
void ReadPlain(Rect& value, const Data& data);
void ReadPlain(Color& value, const Data& data);
void ReadPlain(LayerMask& value, const Data& data);
void ReadPlain(NamedLayer& value, const Data& data);
void ReadPlain(Data& value, const Data& data);

double ReadWholeNumber(const Data& data, double min, double max);
void ExpectCount(const Data& list, std::size_t count);

/// Finds the object, transform or component that a reference names; throws when there is none.
Object* ResolveRef(const Data& data, const SceneObject* owner, const std::type_info& type, bool (*fits)(Object*));

// A list is read name by name and joined with bitwise or: names worth 1 and 4 give 5, and an empty
// list gives 0.
template <class E>
E ReadEnum(const Data& data) {
    if (data.Is(Data::Kind::Array)) {
        int flags = 0;
        for (const Data& item : data.Items()) flags |= static_cast<int>(ReadEnum<E>(item));
        return static_cast<E>(flags);
    }
    if (const std::optional<E> value = ParseEnum<E>(data.AsString())) return *value;
    throw DataError("\"" + data.AsString() + "\" is no " + TypeName<E>());
}

template <class T>
void ReadRef(Ref<T>& value, const Data& data, const SceneObject* owner) {
    // Without captures this converts to a plain function pointer, which lets `ResolveRef` search
    // for a type that it does not know.
    constexpr auto fits = [](Object* candidate) { return dynamic_cast<T*>(candidate) != nullptr; };
    value = dynamic_cast<T*>(ResolveRef(data, owner, typeid(T), fits));
}

template <class T>
void VisitRef(Ref<T>& value, const RefVisitor& visit) {
    // An empty reference is not shown to the visitor. If the visitor returns null or an object of
    // another type, the reference becomes empty.
    if (value) value = dynamic_cast<T*>(visit(dynamic_cast<Object*>(value.Get())));
}

}  // namespace Detail

/// Reads any value that can be a field.
template <class V>
void ReadValue(V& value, const Data& data, const SceneObject* owner = nullptr) {
    // Must come before the integral branch, since `bool` is an integral type too and would be read
    // as a number.
    if constexpr (requires { Detail::ReadPlain(value, data); }) {
        Detail::ReadPlain(value, data);
    } else if constexpr (std::is_floating_point_v<V>) {
        value = static_cast<V>(data.AsNumber());
    } else if constexpr (std::is_integral_v<V>) {
        using Limits = std::numeric_limits<V>;
        value = static_cast<V>(Detail::ReadWholeNumber(data, double(Limits::min()), double(Limits::max())));
    } else if constexpr (std::is_enum_v<V>) {
        value = Detail::ReadEnum<V>(data);
    } else if constexpr (Detail::IsA<V, Ref>) {
        Detail::ReadRef(value, data, owner);
    } else if constexpr (Detail::IsA<V, std::shared_ptr>) {
        using Loaded = std::remove_const_t<typename V::element_type>;
        value = data.Is(Data::Kind::Null) ? nullptr : Detail::RequireAsset<Loaded>(data.AsString());
    } else if constexpr (Detail::IsA<V, std::optional>) {
        value.reset();
        if (!data.Is(Data::Kind::Null)) ReadValue(value.emplace(), data, owner);
    } else if constexpr (Detail::IsA<V, std::vector> || Detail::IsArray<V>) {
        if constexpr (Detail::IsArray<V>) {
            Detail::ExpectCount(data, value.size());
        } else {
            // A vector starts over with new items, so nothing of its old contents remains. An
            // array keeps its items, and a record in it keeps the values of keys that the JSON
            // leaves out.
            value = V(data.Items().size());
        }
        for (std::size_t index = 0; index < value.size(); ++index) {
            ReadingAt("item " + std::to_string(index), [&] { ReadValue(value[index], data.Items()[index], owner); });
        }
    } else if constexpr (requires { V::FromData(data); }) {
        value = V::FromData(data);
    } else {
        static_assert(requires { &V::Describe; }, "This type cannot be a field: give it a Describe or a FromData");
        ReadFields(FieldsOf<V>(), &value, data, owner);
    }
}

template <class V>
V ValueFrom(const Data& data) {
    // No owner is passed on, so a reference inside the value must be null or reading throws.
    V value{};
    ReadValue(value, data);
    return value;
}

namespace Detail {

// Has to know the same containers as `ReadValue`: one that is added only there would have its
// references passed over.
template <class V>
void VisitRefsIn(V& value, const RefVisitor& visit) {
    if constexpr (IsA<V, Ref>) {
        VisitRef(value, visit);
    } else if constexpr (IsA<V, std::optional>) {
        if (value) VisitRefsIn(*value, visit);
    } else if constexpr (IsA<V, std::vector> || IsArray<V>) {
        for (auto& item : value) VisitRefsIn(item, visit);
    } else if constexpr (requires { &V::Describe; }) {
        VisitRefs(FieldsOf<V>(), &value, visit);
    }
}

template <class V>
const FieldType& FieldTypeOf() {
    // There is one table for each type and it lives as long as the program, so a `Field` can keep
    // its address. The `void*` arguments must point to a `V`.
    static constexpr FieldType type{
        [](void* value, const Data& data, const SceneObject* owner) {
            ReadValue(*static_cast<V*>(value), data, owner);
        },
        [](void* to, const void* from) { *static_cast<V*>(to) = *static_cast<const V*>(from); },
        [](void* value, const RefVisitor& visit) { VisitRefsIn(*static_cast<V*>(value), visit); }};
    return type;
}

}  // namespace Detail
}  // namespace Platform
