#pragma once

#include "platform/platform.h"
#include "platform/render/camera.h"

namespace Ravelmark {

/// Swings the menu scene's camera between the poses of the pages.
class UICameraManager final : public Platform::Component {
public:
    /// Empty while the menu scene is not loaded.
    static Platform::Ref<UICameraManager> Instance() { return *_instance; }

    Platform::Ref<Platform::Camera> Camera();

    /// Also slides the hero aside, to make room for a page.
    void Move(const Platform::Vector3& position, float rotationY);
    void Move(float rotationY);

    /// Back to the pose of the main page, with the hero in the middle.
    void SetInitialValuesCamera();

private:
    void OnWake() override;

    static inline Platform::Global<Platform::Ref<UICameraManager>> _instance;

    Platform::Ref<Platform::Camera> _mainCamera;
    Platform::Vector3 _initCameraPosition;
    float _initCameraRotationY = 0.0f;
};

}  // namespace Ravelmark
