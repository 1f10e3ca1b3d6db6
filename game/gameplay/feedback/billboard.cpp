/*
 * Turns an object to face against the camera's view, or along it when the face is reversed. Each
 * late update looks the camera up again, so one that appears or changes later is picked up without
 * further calls.
 */
#include "game/gameplay/feedback/billboard.h"

namespace Ravelmark::Gameplay::UI {

using namespace Platform;

Ref<Camera> Billboard::GetCamera() const {
    if (_camera) return _camera;
    return _cameraManager ? _cameraManager->GameUI() : nullptr;
}

Vector3 Billboard::Direction() const {
    switch (_axis) {
        // Platform::Axis is spelled out because plain Axis means the enum of this class.
        case Axis::Up: return Platform::Axis::Up;
        case Axis::Down: return -Platform::Axis::Up;
        case Axis::Left: return -Platform::Axis::Right;
        case Axis::Right: return Platform::Axis::Right;
        case Axis::Forward: return Platform::Axis::Forward;
        case Axis::Back: return -Platform::Axis::Forward;
    }
    throw std::out_of_range("_axis: " + EnumName(_axis));
}

void Billboard::OnLateUpdate() {
    const Ref<Camera> camera = GetCamera();
    // Without a camera the object keeps its last rotation.
    if (!camera) return;
    const Quaternion view = camera->GetTransform().Rotation();
    const Vector3 ahead = view * Platform::Axis::Forward;
    // Uses the camera's rotation and not its position, so billboards with the same settings stay
    // parallel across the screen.
    GetTransform().SetRotation(LookRotation(_reverseFace ? ahead : -ahead, view * Direction()));
}

}  // namespace Ravelmark::Gameplay::UI
