/*
 * Enters the listener with the audio system while it is enabled, and finds the point from which
 * sounds are measured.
 */
#include "platform/audio/audio_listener.h"

#include "platform/audio/audio_system_private.h"

namespace Platform {

Vector3 AudioListener::EarPosition() const {
    constexpr float MinSteepness = 0.3f;  // the sine of the pitch
    const Vector3 position = GetTransform().Position();
    const Vector3 forward = GetTransform().Forward();
    if (position.y <= 0.0f || forward.y > -MinSteepness) return position;
    // From height 10 with `forward.y` at -0.5, this goes 20 units along the gaze to y = 0.
    return position - forward * (position.y / forward.y);
}

void AudioListener::OnEnable() { AudioSystem::Get().AddListener(*this); }

void AudioListener::OnDisable() { AudioSystem::Get().RemoveListener(*this); }

}  // namespace Platform
