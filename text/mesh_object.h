#pragma once

#include "platform/render/mesh_renderer.h"

namespace Quorvane::UI {

/// A child object that shows one mesh of a text: its shadow, a copy of its outline, or an inline picture.
struct MeshObject {
    MeshObject(Platform::SceneObject& parent, Platform::Asset<Platform::Material> material, std::string name);

    static void SetLayer(Platform::SceneObject& object, int layer) { object.SetLayerRecursively(layer); }

    /// False once the child is destroyed.
    bool Exists() const { return ChildObject && MeshFilter && MeshRenderer; }

    /// It stops showing at once, and is gone at the end of the frame.
    void Destroy();

    Platform::Ref<Platform::SceneObject> ChildObject;
    Platform::Ref<Platform::MeshFilter> MeshFilter;
    Platform::Ref<Platform::MeshRenderer> MeshRenderer;
};

/// The point, or the origin when absurd sizes have made it overflow.
inline Platform::Vector3 Finite(const Platform::Vector3& point) {
    return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z) ? point : Platform::Vector3();
}

}  // namespace Quorvane::UI
