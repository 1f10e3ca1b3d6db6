/*
 * Turns descriptions into dormant scene objects. `ReadObject` expands the includes, creates the
 * root and hands both to an `ObjectReader`; `ReadScene` wraps a scene's list of objects in a
 * container and takes the same path. `Build` makes the tree and attaches components, noting their
 * data in `_unread`, and `Read` fills in the fields once the whole tree stands. The expanded data
 * must stay alive and unchanged until then, because `_unread` points into it.
 */
#include "platform/engine/engine.h"
#include "platform/resources/includes_private.h"
#include "platform/resources/object_reader_private.h"
#include "platform/scene/scene_graph_private.h"

namespace Platform {
namespace {

/// Makes all objects and components first and reads the fields afterwards, so that references can point forward.
class ObjectReader {
public:
    void Read(SceneObject& root, const Data& description) {
        Build(root, description, root.Name());
        for (const auto& [component, fields, place] : _unread) {
            ReadingAt(place, [&] {
                // The field list belongs to the component's actual class, so it needs the address
                // of the complete object, not of its `Component` part. "type" and "enabled" are
                // reserved because `AddComponent` has already used them.
                ReadFields(component->GetComponentType().fields, dynamic_cast<void*>(component), *fields,
                           &component->GetObject(), {"type", "enabled"});
            });
        }
    }

private:
    struct Unread {
        Component* component;
        const Data* fields;
        std::string place;
    };

    void Build(SceneObject& object, const Data& description, const std::string& path) {
        const std::string place = "object \"" + path + '"';
        for (const auto& [key, value] : description.Members()) {
            ReadingAt(place + ": \"" + key + '"', [&] { ReadKey(object, key, value, place); });
        }
        // Children wait until all keys of the parent are read, so the layer they take over is the
        // parent's final one wherever "layer" stands. A child's own "layer" then replaces it.
        const Data* children = description.Find("children");
        if (!children) return;
        for (const Data& childDescription : children->Items()) {
            const Data* name = childDescription.Find("name");
            SceneObject& child = sceneGraph->CreateDormant(name ? name->AsString() : "Object");
            child.SetLayer(object.Layer());
            sceneGraph->Link(child, &object.GetTransform(), nullptr);
            Build(child, childDescription, path + '/' + child.Name());
        }
    }

    void ReadKey(SceneObject& object, const std::string& key, const Data& value, const std::string& place) {
        Transform& transform = object.GetTransform();
        if (key == "position") {
            transform.SetLocalPosition(ValueFrom<Vector3>(value));
        } else if (key == "rotation") {
            transform.SetLocalEulerAngles(ValueFrom<Vector3>(value));
        } else if (key == "scale") {
            transform.SetLocalScale(ReadScale(value));
        } else if (key == "layer") {
            object.SetLayer(ValueFrom<NamedLayer>(value).number);
        } else if (key == "active") {
            object.SetActive(value.AsBool());
        } else if (key == "components") {
            for (const Data& fields : value.Items()) AddComponent(object, fields, place);
        } else if (key != "name" && key != "children" && key != "//") {
            throw DataError("an object has no such key");
        }
    }

    // One number scales all three axes. Two numbers need their own case because `Vector3` would
    // fill the third with 0 and flatten the object: [2, 3] gives (2, 3, 1).
    static Vector3 ReadScale(const Data& value) {
        if (value.Is(Data::Kind::Number)) return Vector3(value.AsFloat());
        return value.Items().size() == 2 ? WithZ(ValueFrom<Vector2>(value), 1.0f) : ValueFrom<Vector3>(value);
    }

    void AddComponent(SceneObject& object, const Data& fields, const std::string& place) {
        const std::string& typeName = fields["type"].AsString();
        const ComponentType* type = Engine::Registered().FindComponentType(typeName);
        if (!type) throw DataError(fmt::format("there is no component type \"{}\"", typeName));
        Component& component = sceneGraph->Attach(object, *type);
        // Set at once, so the component is already enabled or disabled when its fields are read.
        if (const Data* enabled = fields.Find("enabled")) component.SetEnabled(enabled->AsBool());
        _unread.push_back({&component, &fields, place + ": " + typeName});
    }

    std::vector<Unread> _unread;
};

}  // namespace

SceneObject& ReadObject(std::string_view file, const Data& description) {
    const Data expanded = IncludeExpander(file).Expand(description);
    // Taken from the description itself, not from `expanded`: a name inherited through "from" does
    // not reach the root, which then gets the last part of the file's path.
    const Data* name = description.Find("name");
    SceneObject& root = sceneGraph->CreateDormant(name ? name->AsString() : DefaultObjectName(file));
    try {
        ObjectReader().Read(root, expanded);
    } catch (...) {
        // An error at any point gives up the root before it is passed on, so the caller does not
        // receive a half-read object.
        sceneGraph->Free(root);
        throw;
    }
    return root;
}

SceneObject& ReadScene(std::string_view name) {
    const std::string file = fmt::format("Scenes/{}", name);
    // The return type is spelled out because a lambda would otherwise deduce a value and not a
    // reference.
    return ReadingAt(file, [&]() -> SceneObject& {
        const std::optional<Data> scene = Resources::ReadData(file);
        if (!scene) throw DataError("there is no such scene");
        for (const auto& [key, value] : scene->Members()) {
            if (key != "objects" && key != "//") throw DataError(fmt::format("a scene has no key \"{}\"", key));
        }
        // The container has no name of its own, so `ReadObject` takes it from the path: the scene
        // "Caves/Entry" gives "Entry". A scene without "objects" throws, while an empty list gives
        // a container without children.
        Data container = Data::EmptyObject();
        container.Set("children", (*scene)["objects"]);
        return ReadObject(file, container);
    });
}

}  // namespace Platform
