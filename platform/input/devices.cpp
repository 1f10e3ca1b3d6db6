/*
 * Wraps each thing a device tells into a report and appends it to the shared DeviceState's queue.
 * Nothing changes at the time of the call: the state follows when BeginFrame applies the report,
 * which may be some frames later if earlier reports have to wait.
 */
#include "platform/input/devices.h"

#include "platform/input/device_state.h"

namespace Platform::Devices {
namespace {

void Queue(DeviceState::Report report) { DeviceState::Get().Queue(std::move(report)); }

void QueueTouch(int fingerId, const Vector2& position, TouchPhase phase) {
    // Only the range is checked here, so id 10 is dropped. Whether the finger is down is decided
    // when the report is applied.
    if (fingerId >= 0 && fingerId < Input::MaxFingers) Queue(DeviceState::TouchReport{{fingerId, position, phase}});
}

}  // namespace

void TouchDown(int fingerId, const Vector2& position) { QueueTouch(fingerId, position, TouchPhase::Began); }
void TouchMove(int fingerId, const Vector2& position) { QueueTouch(fingerId, position, TouchPhase::Moved); }
void TouchUp(int fingerId, const Vector2& position) { QueueTouch(fingerId, position, TouchPhase::Ended); }

void MouseMove(const Vector2& position) { Queue(DeviceState::MouseMoveReport{position}); }
void MouseDown() { Queue(DeviceState::MouseButtonReport{.down = true}); }
void MouseUp() { Queue(DeviceState::MouseButtonReport{.down = false}); }
void MouseScroll(const Vector2& notches) { Queue(DeviceState::ScrollReport{notches}); }

void KeyDown(Key key) { Queue(DeviceState::KeyReport{.key = key, .down = true}); }
void KeyUp(Key key) { Queue(DeviceState::KeyReport{.key = key, .down = false}); }

void TypeText(std::string text) { Queue(DeviceState::TextReport{.text = std::move(text), .replaces = false}); }
void ReplaceText(std::string text) { Queue(DeviceState::TextReport{.text = std::move(text), .replaces = true}); }

void PadChanged(ControlPath control, const Vector2& value) { Queue(DeviceState::PadReport{control, value}); }

// Goes behind the reports already queued, so those still take effect first.
void ReleaseAll() { Queue(DeviceState::ReleaseReport{}); }

// Counts the reports that the last BeginFrame held back as well.
bool HasPendingReports() { return DeviceState::Get().HasPendingReports(); }

}  // namespace Platform::Devices
