/*
 * Builds templates from JSON and copies them into the scene; a null template passes through as an
 * empty result.
 */
#include "platform/resources/template.h"

#include "platform/resources/object_reader_private.h"
#include "platform/scene/scene_graph_private.h"

namespace Platform {

Asset<Template> Template::Load(std::string_view path) {
    const std::optional<Data> description = Resources::ReadData(path);
    return description ? std::make_shared<Template>(ReadObject(path, *description)) : nullptr;
}

// The root may already be gone, as when the graph frees its objects first.
Template::~Template() {
    if (_root) sceneGraph->Free(*_root);
}

Ref<SceneObject> Instantiate(const Asset<Template>& source, Ref<Transform> parent) {
    return source ? Instantiate(source->Root(), parent) : nullptr;
}

Ref<SceneObject> Instantiate(std::string_view path, Ref<Transform> parent) {
    return Instantiate(Resources::Load<Template>(path), parent);
}

}  // namespace Platform
