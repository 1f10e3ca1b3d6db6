/*
 * Loads views into a scene of the layer's own and keeps one per type. A load turns the type into a
 * path, makes the instance, checks its component and hands it to adopt, which is left to call
 * Register.
 */
#include "ui/views/view_registry.h"

using namespace Platform;

namespace Quorvane::UI {

Ref<View> ViewRegistry::Find(std::optional<ViewType> type) const {
    const Ref<View>* view = type ? _views.Find(*type) : nullptr;
    return view ? *view : nullptr;
}

Routine ViewRegistry::Load(ViewType type, const ViewPaths* paths, std::function<void(View&)> adopt) {
    if (const std::string* path = paths->Find(type)) {
        co_await Load(type.FullName(), *path, adopt);
    } else {
        Log::Error("[{0}] {0} with type {1} is missing", _names.view, type.FullName());
    }
}

Routine ViewRegistry::Load(std::string name, std::string path, std::function<void(View&)> adopt) {
    Ref<SceneObject> object;
    co_await View::LoadObject(path, [&](SceneObject& instance) {
        // Made by the first load and reused by later ones.
        if (!_scene) _scene = Scenes::Create(std::string(_names.scene));
        instance.MoveToScene(*_scene);
        object = &instance;
    });

    // An instance whose view is of another layer's kind is refused like one without a view, and
    // isn't adopted.
    const Ref<View> view = object ? object->GetComponent<View>() : nullptr;
    if (!object) {
        Log::Error("Can't load {} - {}", _names.inSentence, name);
    } else if (!view || view->BaseType().GetKind() != _kind) {
        Log::Error("Missing Page component");
    } else {
        adopt(*view);
    }
}

void ViewRegistry::Register(View& view) {
    const ViewType type = view.Type();
    // Registered is shared by the layers and holds a type once, so OnRegistered runs only for the
    // first view of a type.
    if (!View::IsRegistered(type)) {
        View::Registered->push_back(type);
        view.OnRegistered();
    }
    if (!_views.TryAdd(type, &view)) {
        Log::Error("[{}] {} with type {} already registered", _names.registrationTag, _names.view, type.Name());
    }
}

}  // namespace Quorvane::UI
