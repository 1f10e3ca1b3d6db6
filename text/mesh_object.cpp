/*
 * Creates a child object under the parent with a mesh filter and a renderer, and takes it down
 * again. The child is initialised first, since both components are added to it.
 */
#include "text/mesh_object.h"

namespace Quorvane::UI {

MeshObject::MeshObject(Platform::SceneObject& parent, Platform::Asset<Platform::Material> material, std::string name)
    : ChildObject(Platform::SceneObject::Create(std::move(name), &parent.GetTransform())),
      MeshFilter(ChildObject->AddComponent<Platform::MeshFilter>()),
      MeshRenderer(ChildObject->AddComponent<Platform::MeshRenderer>()) {
    MeshRenderer->SetSharedMaterial(std::move(material));
    // The layer is copied once, at creation.
    SetLayer(*ChildObject, parent.Layer());
}

void MeshObject::Destroy() {
    if (ChildObject) ChildObject->SetActive(false);
    Platform::Destroy(std::exchange(ChildObject, nullptr));
}

}  // namespace Quorvane::UI
