/*
 * Moves cameras after their targets. Enabled rigs enter themselves in a shared list, which the
 * FollowCamera stage walks once a frame, after the late updates.
 */
#include "platform/follow_camera/follow_camera.h"

#include "platform/core/global.h"
#include "platform/core/time.h"
#include "platform/engine/registry.h"

namespace Platform {
namespace {

// Does not own the rigs; OnEnable and OnDisable keep it free of disabled ones.
Global<std::vector<FollowCamera*>> enabledRigs;

}  // namespace

void FollowCamera::Describe(Fields<FollowCamera>& fields) {
    fields.Required("camera", &FollowCamera::_camera);
    fields.Optional("target", &FollowCamera::_target);
    fields.Optional("offset", &FollowCamera::_offset);
    fields.Optional("distance", &FollowCamera::_distance);
    fields.Optional("lag", &FollowCamera::_lag);
    fields.Optional("orthographicSize", &FollowCamera::_orthographicSize);
}

void FollowCamera::OnEnable() {
    // Forgets the old focus, so the next Follow starts right on the target instead of gliding over
    // from where the rig was disabled.
    _focus.reset();
    enabledRigs->push_back(this);
}

void FollowCamera::OnDisable() { std::erase(*enabledRigs, this); }

void FollowCamera::Follow() {
    if (!_camera || !_target) return;
    const Vector3 wanted = _target->Position() + _offset;
    // Exponential decay makes the trailing independent of the frame rate. With a lag of 0.15 s, a
    // frame of 1/60 s closes about 10.5% of the gap. A lag of zero closes it at once and avoids
    // the division.
    const float closed = _lag > 0.0f ? 1.0f - std::exp(-Time::Delta() / _lag) : 1.0f;
    _focus = Lerp(_focus.value_or(wanted), wanted, closed);

    const Quaternion view = GetTransform().Rotation();
    _camera->GetTransform().SetRotation(view);
    _camera->GetTransform().SetPosition(*_focus - view * Axis::Forward * _distance);
    _camera->SetOrthographicSize(_orthographicSize);
}

void RegisterFollowCamera(Registry& registry) {
    registry.AddComponent<FollowCamera>();
    registry.OnStage(Stage::FollowCamera, [] {
        for (FollowCamera* rig : *enabledRigs) rig->Follow();
    });
}

}  // namespace Platform
