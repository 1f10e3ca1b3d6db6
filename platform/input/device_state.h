#pragma once

#include <array>
#include <deque>
#include <string>
#include <variant>
#include <vector>

#include "platform/input/control_path.h"
#include "platform/input/input.h"
#include "platform/input/input_takeover.h"

namespace Platform {

/// Turns the devices' queued reports into one steady picture a frame. Internal to the input module.
class DeviceState {
public:
    struct TouchReport {
        Touch touch;
    };
    struct MouseMoveReport {
        Vector2 position;
    };
    struct MouseButtonReport {
        bool down;
    };
    struct ScrollReport {
        Vector2 notches;
    };
    struct KeyReport {
        Key key;
        bool down;
    };
    struct TextReport {
        std::string text;
        bool replaces;
    };
    struct PadReport {
        ControlPath control;
        Vector2 value;
    };
    struct ReleaseReport {};
    using Report = std::variant<TouchReport, MouseMoveReport, MouseButtonReport, ScrollReport, KeyReport, TextReport,
                                PadReport, ReleaseReport>;

    static DeviceState& Get();

    void Queue(Report report) { _reports.push_back(std::move(report)); }
    bool HasPendingReports() const { return !_reports.empty(); }
    void BeginTakeover(InputTakeover& takeover);

    /// Applies the reports in order, up to the first that would hide a press or a release of this frame.
    void BeginFrame();

    bool IsMousePresent() const { return _mouseUsedLast && _touches.empty(); }
    const Vector2& MousePosition() const { return _mousePosition; }
    const Vector2& MouseScroll() const { return _mouseScroll; }
    const ButtonState& MouseButton() const { return _mouseButton; }
    const std::vector<Touch>& Touches() const { return _touches; }
    const ButtonState& KeyState(Key key) const { return _keys[static_cast<int>(key)]; }

    /// Of the whole control, by `ControlPath::Index`.
    Vector2 ControlValue(int index) const;

private:
    // Each is false, and has changed nothing, when the report has to wait for the next frame.
    bool Apply(const TouchReport& report);
    bool Apply(const MouseMoveReport& report);
    bool Apply(const MouseButtonReport& report);
    bool Apply(const ScrollReport& report);
    bool Apply(const KeyReport& report);
    bool Apply(const TextReport& report);
    bool Apply(const PadReport& report);
    bool Apply(const ReleaseReport& report);

    void ForgetLastFrame();

    std::deque<Report> _reports;
    bool _anythingWentDown = false;  // in this frame
    Ref<InputTakeover> _takeover;

    bool _mouseUsedLast = true;
    Vector2 _mousePosition;
    Vector2 _mouseScroll;
    ButtonState _mouseButton;
    std::vector<Touch> _touches;
    std::array<ButtonState, KeyCount> _keys;
    std::array<Vector2, ControlPath::ControlCount - KeyCount> _pad;
};

}  // namespace Platform
