#pragma once

#include "platform/core/event.h"
#include "platform/core/global.h"

/// Pulses that the player feels: a rumble where a gamepad has it.
namespace Platform::Haptics {

enum class Impact { Light, Heavy };

/// For the device to listen to.
inline Global<Event<Impact>> Pulsed;

inline void Pulse(Impact impact) { Pulsed->Raise(impact); }

}  // namespace Platform::Haptics
