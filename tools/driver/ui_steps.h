#pragma once

#include <optional>
#include <string>

#include "platform/scene/component.h"
#include "tools/driver/driver.h"

namespace Drive {

/// "Type", "Type[i]", "Type.field" or "Type.field[i]".
struct Target {
    /// Throws `UsageError`.
    static Target Parse(const std::string& text);

    /// Empty when it is missing or switched off. Throws `StepFailure` for an unknown type or field.
    Platform::Ref<Platform::SceneObject> Find() const;

    std::string type;
    std::string field;
    std::size_t index = 0;
};

/// Where the object's collider, or else its origin, shows; nothing when that is off screen.
std::optional<Platform::Vector2> ScreenPlaceOf(const Platform::SceneObject& object);

/// A touch that is lifted three frames later, and one more frame.
void Tap(Driver& driver, const Platform::Vector2& position, int fingerId = 0);

/// The class of the view in front, or "none".
std::string FrontViewName();

/// Whether no view layer is in the middle of opening or closing something.
bool AreViewsAtRest();

}  // namespace Drive
