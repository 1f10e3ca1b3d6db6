/*
 * Remembers the camera's pose at wake-up and tweens the camera away from it and back. The full
 * Move also turns the camera, through the short one, and sends the hero aside; StartMatch uses the
 * short one, which leaves the hero alone.
 */
#include "game/screens/menu/ui_camera_manager.h"

#include "game/screens/menu/character_preview.h"

using namespace Platform;

namespace Ravelmark {
namespace {

constexpr float MoveTime = 0.35f;
constexpr float HeroAsideX = -6.88f;

}  // namespace

void UICameraManager::OnWake() {
    *_instance = this;
    _initCameraPosition = Camera()->GetTransform().Position();
    _initCameraRotationY = Camera()->GetTransform().EulerAngles().y;
}

Ref<Camera> UICameraManager::Camera() {
    if (!_mainCamera) _mainCamera = Camera::Main();
    return _mainCamera;
}

void UICameraManager::Move(const Vector3& position, float rotationY) {
    Tweens::Move(Camera()->GetTransform(), position, MoveTime);
    Move(rotationY);
    if (const auto preview = CharacterPreview::Instance()) preview->SetAreaPosition(HeroAsideX);
}

void UICameraManager::Move(float rotationY) {
    Transform& camera = Camera()->GetTransform();
    // Pitch and roll are kept from the present pose, so only the yaw changes.
    const Vector3 angles = camera.EulerAngles();
    Tweens::Rotate(camera, {angles.x, rotationY, angles.z}, MoveTime);
}

void UICameraManager::SetInitialValuesCamera() {
    Move(_initCameraPosition, _initCameraRotationY);
    // Has to follow Move, which has just sent the hero aside.
    if (const auto preview = CharacterPreview::Instance()) preview->SetInitAreaPosition();
}

}  // namespace Ravelmark
