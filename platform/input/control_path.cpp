/*
 * Translates textual paths into control indices, and converts between a whole control's value and
 * the part that a path stands for. Keys come first in the index, followed by the gamepad controls.
 * A stick direction shares the index of its stick and differs only in the direction it stores.
 */
#include "platform/input/control_path.h"

#include <array>
#include <stdexcept>
#include <string>

namespace Platform {
namespace {

constexpr std::string_view KeyboardPrefix = "<Keyboard>/";
constexpr std::string_view GamepadPrefix = "<Gamepad>/";

// In the order of `PadControl`, because a position in this array is cast to it.
constexpr std::array<std::string_view, ControlPath::ControlCount - KeyCount> PadNames{
    "leftStick",   "rightStick",   "buttonSouth",   "buttonEast", "buttonWest",
    "buttonNorth", "leftShoulder", "rightShoulder", "start",      "select"};

constexpr std::array<std::pair<std::string_view, Vector2>, 4> StickDirections{
    {{"/up", {0.0f, 1.0f}}, {"/down", {0.0f, -1.0f}}, {"/left", {-1.0f, 0.0f}}, {"/right", {1.0f, 0.0f}}}};

}  // namespace

ControlPath ControlPath::Parse(std::string_view path) {
    if (path.starts_with(KeyboardPrefix)) {
        if (const auto key = KeyByName(path.substr(KeyboardPrefix.size()))) return ControlPath(*key);
    } else if (path.starts_with(GamepadPrefix)) {
        const std::string_view rest = path.substr(GamepadPrefix.size());
        const std::string_view name = rest.substr(0, rest.find('/'));
        const auto index = std::ranges::find(PadNames, name) - PadNames.begin();
        if (index < std::ssize(PadNames)) {
            const auto control = static_cast<PadControl>(index);
            ControlPath parsed(control);
            if (name == rest) return parsed;
            for (const auto& [suffix, direction] : StickDirections) {
                parsed._direction = direction;
                // Only the two sticks have directions, so "<Gamepad>/start/up" is refused.
                if (control <= PadControl::RightStick && rest.substr(name.size()) == suffix) return parsed;
            }
        }
    }
    throw std::invalid_argument("\"" + std::string(path) + "\" names no control");
}

Vector2 ControlPath::Read(const Vector2& whole) const {
    if (_direction == Vector2()) return whole;
    // The part of the value along the direction, never negative: a stick at (0.3, 0.8) reads 0.8
    // for up and 0 for down.
    return {std::max(0.0f, glm::dot(whole, _direction)), 0.0f};
}

Vector2 ControlPath::Write(const Vector2& value) const {
    // Writing 0.8 to down gives (0, -0.8), so the stick's other axis becomes zero.
    return _direction == Vector2() ? value : _direction * value.x;
}

}  // namespace Platform
