#pragma once

#include "game/gameplay/match/camera_manager.h"

namespace Ravelmark::Gameplay::UI {

/// Keeps its object turned to a camera.
class Billboard : public Platform::Component {
public:
    enum class Axis { Up, Down, Left, Right, Forward, Back };

    static void Describe(Platform::Fields<Billboard>& fields) {
        fields.Optional("_cameraManager", &Billboard::_cameraManager);
        fields.Optional("_axis", &Billboard::_axis);
        fields.Optional("_reverseFace", &Billboard::_reverseFace);
    }

    void Init(Platform::Ref<Platform::Camera> camera) { _camera = camera; }
    /// The one it was given, or else the arena's camera for widgets; may be empty.
    Platform::Ref<Platform::Camera> GetCamera() const;
    /// Which way is up, as the camera sees it.
    Platform::Vector3 Direction() const;

private:
    void OnLateUpdate() override;

    Platform::Ref<Ravelmark::CameraManager> _cameraManager;
    Axis _axis = Axis::Up;
    bool _reverseFace = false;  // z points away from the camera, which is how sprites and texts read

    Platform::Ref<Platform::Camera> _camera;
};

}  // namespace Ravelmark::Gameplay::UI
