/*
 * Switches a blocker on and moves it to its layer's camera.
 */
#include "ui/views/blocker.h"

#include "ui/core/camera_manager.h"

using namespace Platform;

namespace Quorvane::UI {

void Blocker::Show(int layer) {
    GetObject().SetLayer(layer);
    GetObject().SetActive(true);
    SetParent({});
    if (const auto camera = CameraManager::GetCamera(layer, true)) {
        // One unit beyond the near clip plane, so that it isn't clipped.
        SetPosition(camera->GetTransform().Position() + Axis::Forward * (camera->NearClip() + 1.0f));
    }
}

}  // namespace Quorvane::UI
