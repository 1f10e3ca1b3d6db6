/*
 * Applies the looks of a button: a tint for its enabled and hover states, and a sprite with a
 * content shift for presses. Sprite, content and collider are each checked before use, so a button
 * may lack any of them.
 */
#include "game/screens/widgets/ui_button.h"

#include "platform/physics/collider_2d.h"

using namespace Platform;

namespace {
constexpr Color DisabledColor{0.5f, 0.5f, 0.5f, 1.0f};
}

void UIButton::Describe(Fields<UIButton>& fields) {
    fields.Optional("_buttonSprite", &UIButton::_buttonSprite);
    fields.Optional("_text", &UIButton::_text);
    fields.Optional("_content", &UIButton::_content);
    fields.Optional("_contentOffset", &UIButton::_contentOffset);
    fields.Optional("_colorHoverEnter", &UIButton::_colorHoverEnter);
    fields.Optional("_colorNormal", &UIButton::_colorNormal);
    fields.Optional("_normalSprite", &UIButton::_normalSprite);
    fields.Optional("_pressedSprite", &UIButton::_pressedSprite);
}

void UIButton::OnEnable() {
    Tint(_colorNormal);
    if (Collider()) Collider()->SetEnabled(true);
}

void UIButton::OnDisable() {
    Tint(DisabledColor);
    if (Collider()) Collider()->SetEnabled(false);
}

void UIButton::OnHoverExit() {
    // A disabled button keeps its disabled tint when the pointer leaves.
    if (IsEnabled()) Tint(_colorNormal);
}

void UIButton::Tint(const Color& color) {
    if (_buttonSprite) _buttonSprite->SetColor(color);
}

void UIButton::Change(const std::string& sprite, const Vector3& shift) {
    if (_buttonSprite && !sprite.empty()) _buttonSprite->SetSprite(std::string_view(sprite));
    // The shift is added to wherever the content stands, so it returns to its place only if each
    // down is followed by exactly one up.
    if (_content) _content->SetLocalPosition(_content->LocalPosition() + shift);
}
