/*
 * Applies JSON objects to described fields and finds the objects that references name.
 * `ReadFields` matches each key to a `Field`, whose `locate` and `read` put the value in place;
 * nested records come back here through `ReadValue`. References end in `ResolveRef`, which
 * searches outward from the owner with `FindNearest` and then picks the object, its transform or
 * one of its components. The objects searched for must therefore exist before the fields are read.
 */
#include "platform/resources/fields.h"

#include <charconv>

#include "platform/scene/component.h"

namespace Platform {
namespace {

// Takes from `least` to `Count` numbers and sets the rest to `fill`. Any other size differs from
// `Count` too, so `ExpectCount` throws; its message names the full count, even where fewer would
// do.
template <std::size_t Count>
std::array<float, Count> ReadFloats(const Data& data, std::size_t least = Count, float fill = 0.0f) {
    const std::vector<Data>& items = data.Items();
    if (items.size() < least || items.size() > Count) Detail::ExpectCount(data, Count);
    std::array<float, Count> values;
    for (std::size_t index = 0; index < Count; ++index) {
        values[index] = index < items.size() ? items[index].AsFloat() : fill;
    }
    return values;
}

/// The shallowest match below `top`.
Transform* FindBelow(Transform& top, std::string_view path) {
    std::vector<Transform*> queue{&top};
    // The queue grows inside the loop, which is why it is walked by index: `insert` may invalidate
    // iterators. Appending children at the end puts nearer levels first.
    for (std::size_t index = 0; index < queue.size(); ++index) {
        if (const Ref<Transform> found = queue[index]->Find(path)) return found.Get();
        const auto children = queue[index]->Children();
        queue.insert(queue.end(), children.begin(), children.end());
    }
    return nullptr;
}

// A path that starts with "../" moves the start up one parent for each such step. Any other is
// looked for below `from`, then compared with the name of `from`, then the same one parent further
// up. So a match below an object wins over the object itself, and a near one over one in a distant
// branch.
Transform* FindNearest(Transform& from, std::string_view path) {
    if (path == ".") return &from;
    if (path == "..") return from.Parent().Get();
    if (path.starts_with("../")) return from.Parent() ? FindNearest(*from.Parent(), path.substr(3)) : nullptr;
    for (Transform* top = &from; top; top = top->Parent().Get()) {
        if (Transform* found = FindBelow(*top, path)) return found;
        if (top->GetObject().Name() == path) return top;
    }
    return nullptr;
}

}  // namespace

void ReadFields(const FieldList& fields, void* whole, const Data& data, const SceneObject* owner,
                std::initializer_list<std::string_view> reserved) {
    // Fields are set in the order of the JSON keys, and a field without a key keeps the value it
    // had.
    for (const auto& [key, value] : data.Members()) {
        if (key == "//" || std::ranges::find(reserved, key) != reserved.end()) continue;
        const auto field = std::ranges::find(fields, key, &Field::name);
        if (field == fields.end()) throw DataError(fmt::format("there is no field \"{}\"", key));
        ReadingAt("field \"" + key + '"', [&] { field->type->read(field->locate(whole), value, owner); });
    }
    for (const Field& field : fields) {
        const Data* value = data.Find(field.name);
        // Null counts as missing here, even for a type that accepts null, such as a reference or
        // an optional.
        if (field.required && (!value || value->Is(Data::Kind::Null))) {
            throw DataError(fmt::format("field \"{}\" is missing", field.name));
        }
    }
}

void VisitRefs(const FieldList& fields, void* whole, const RefVisitor& visit) {
    for (const Field& field : fields) field.type->visitRefs(field.locate(whole), visit);
}

std::vector<Ref<Object>> TargetsOf(Component& component, const Field& field) {
    std::vector<Ref<Object>> targets;
    // The field list works from the address of the whole object, which `dynamic_cast<void*>` gives
    // even when `Component` is not its first base. Returning each target unchanged leaves the
    // references as they were.
    field.type->visitRefs(field.locate(dynamic_cast<void*>(&component)), [&](Object* target) {
        targets.emplace_back(target);
        return target;
    });
    return targets;
}

namespace Detail {

void ReadPlain(bool& value, const Data& data) { value = data.AsBool(); }
void ReadPlain(std::string& value, const Data& data) { value = data.AsString(); }
void ReadPlain(Data& value, const Data& data) { value = data; }

void ReadPlain(Vector2& value, const Data& data) {
    const auto [x, y] = ReadFloats<2>(data);
    value = {x, y};
}

void ReadPlain(Vector3& value, const Data& data) {
    // Two numbers are enough: [3, 4] gives (3, 4, 0).
    const auto [x, y, z] = ReadFloats<3>(data, 2);
    value = {x, y, z};
}

void ReadPlain(Vector4& value, const Data& data) {
    const auto [x, y, z, w] = ReadFloats<4>(data);
    value = {x, y, z, w};
}

void ReadPlain(Rect& value, const Data& data) {
    const auto [x, y, width, height] = ReadFloats<4>(data);
    value = {x, y, width, height};
}

void ReadPlain(Color& value, const Data& data) {
    if (data.Is(Data::Kind::Array)) {
        // With three numbers the fourth becomes 1: [1, 0, 0] gives (1, 0, 0, 1).
        const auto [r, g, b, a] = ReadFloats<4>(data, 3, 1.0f);
        value = {r, g, b, a};
    } else if (const std::optional<Color> color = Color::FromHex(data.AsString())) {
        value = *color;
    } else {
        throw DataError(fmt::format("\"{}\" is no colour", data.AsString()));
    }
}

void ReadPlain(NamedLayer& value, const Data& data) {
    value.number = LayerByName(data.AsString());
    if (value.number < 0) throw DataError(fmt::format("there is no layer \"{}\"", data.AsString()));
}

void ReadPlain(LayerMask& value, const Data& data) {
    // "Everything" is the one string allowed. Other masks are lists of layer names, where an empty
    // list gives the empty mask and an unknown name throws.
    if (data.Is(Data::Kind::String) && data.AsString() == "Everything") {
        value = LayerMask::Everything();
        return;
    }
    value = {};
    for (const Data& name : data.Items()) value = value | LayerMask::Of(ValueFrom<NamedLayer>(name).number);
}

double ReadWholeNumber(const Data& data, double min, double max) {
    const double number = data.AsNumber();
    if (number != std::floor(number) || number < min || number > max) {
        throw DataError(fmt::format("expected a whole number from {} to {}, found {}", min, max, number));
    }
    return number;
}

void ExpectCount(const Data& list, std::size_t count) {
    if (list.Items().size() != count) {
        throw DataError(fmt::format("expected {} items, found {}", count, list.Items().size()));
    }
}

Object* ResolveRef(const Data& data, const SceneObject* owner, const std::type_info& type, bool (*fits)(Object*)) {
    // Tested before the owner, so that null is allowed in settings as well.
    if (data.Is(Data::Kind::Null)) return nullptr;
    if (!owner) throw DataError("settings cannot refer to objects");

    std::string_view path = data.AsString();
    int skip = 0;
    // A number after the last colon says how many fitting components to skip. If no number
    // follows, `from_chars` leaves `skip` at 0. An object whose own name holds a colon needs the
    // number written out, as in "a:b:0".
    if (const std::size_t colon = path.rfind(':'); colon != std::string_view::npos) {
        std::from_chars(path.data() + colon + 1, path.data() + path.size(), skip);
        path = path.substr(0, colon);
    }
    Transform* target = FindNearest(owner->GetTransform(), path);
    if (!target) throw DataError(fmt::format("there is no object \"{}\"", path));

    if (fits(&target->GetObject())) return &target->GetObject();
    if (fits(target)) return target;
    for (const auto& component : target->GetObject().Components()) {
        // `skip` goes down only at components that fit. With a Light, a Box and a Light, "Lamp:1"
        // asked for a Light passes the first, ignores the Box and returns the second Light.
        if (fits(component.get()) && skip-- == 0) return component.get();
    }
    throw DataError(fmt::format("\"{}\" has no {}", data.AsString(), TypeName(type)));
}

}  // namespace Detail
}  // namespace Platform
