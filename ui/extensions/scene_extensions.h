#pragma once

#include "platform/scene/scene_object.h"

namespace SceneObjectExtensions {

inline void SetLayerRecursive(Platform::Ref<Platform::SceneObject> object, int layer) {
    if (object) object->SetLayerRecursively(layer);
}

}  // namespace SceneObjectExtensions

/// Layers by their names; -1 for one that does not exist.
namespace LayerHelper {

inline int Default() { return Platform::LayerByName("Default"); }
inline int Page() { return Platform::LayerByName("Page"); }
inline int Popup() { return Platform::LayerByName("Popup"); }
inline int MessageBox() { return Platform::LayerByName("MessageBox"); }

inline void SetLayerRecursively(Platform::Ref<Platform::SceneObject> object, int newLayer) {
    SceneObjectExtensions::SetLayerRecursive(object, newLayer);
}

}  // namespace LayerHelper

namespace RendererBoundsExtensions {

/// The world box around the transform's position and all that is drawn there and below, switched off or not,
/// except particles.
Platform::Bounds GetRendererBounds(const Platform::Transform& transform);

}  // namespace RendererBoundsExtensions
