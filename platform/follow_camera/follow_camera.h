#pragma once

#include "platform/render/camera.h"

namespace Platform {

class Registry;

/// Keeps a camera trained on a target from the direction in which this object looks, trailing softly behind it.
class FollowCamera final : public Component {
public:
    static void Describe(Fields<FollowCamera>& fields);

    /// The lens that the camera is given.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }

private:
    friend void RegisterFollowCamera(Registry& registry);

    void OnEnable() override;
    void OnDisable() override;
    void Follow();

    Ref<Camera> _camera;
    Ref<Transform> _target;
    Vector3 _offset;  // from the target to the point in the middle of the screen
    float _distance = 20.0f;
    float _lag = 0.15f;  // seconds in which about two thirds of a gap are closed
    float _orthographicSize = 5.0f;

    std::optional<Vector3> _focus;
};

void RegisterFollowCamera(Registry& registry);

}  // namespace Platform
