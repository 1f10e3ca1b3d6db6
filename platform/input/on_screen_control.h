#pragma once

#include <optional>
#include <string>

#include "platform/input/control_path.h"
#include "platform/scene/component.h"

namespace Platform {

/// Base of a stick or button on the screen. It stands in for a control of a real device, so the actions that are bound
/// to that control hear it too.
class OnScreenControl : public Component {
public:
    /// As for `ControlPath::Parse`. With an empty path nothing is sent.
    virtual const std::string& GetControlPath() const = 0;
    virtual void SetControlPath(std::string path) = 0;

protected:
    /// The actions hear of it in the next input update. A control that is switched off sends nothing.
    void SendValue(const Vector2& value);
    void SendValue(float value) { SendValue(Vector2(value, 0.0f)); }

    /// Lets go of the control. An override must call this.
    void OnDisable() override;

private:
    std::optional<Platform::ControlPath> _pushed;  // the control that this one holds away from zero
};

}  // namespace Platform
