/*
 * Turns enabling, hovering, pressing and clicking into colour, collider state, scale and sound.
 * Clicks, hovers and new presses are gated by `Interactively`, while releases pass regardless.
 * Presses and releases meet in `SetPressed`, which remembers the current state and changes the
 * scale relative to what it finds.
 */
#include "game/screens/widgets/button.h"

#include "foundation/sound/sound_manager.h"
#include "game/progression/catalogue/sounds.h"

using namespace Platform;
using Quorvane::UI::InputPoint;

namespace {
constexpr Color DisabledColor{0.0f, 1.0f, 0.0f, 1.0f};
}

void Button::Describe(Fields<Button>& fields) {
    fields.Optional("_spriteRenderer", &Button::_spriteRenderer);
    fields.Optional("_text", &Button::_text);
    fields.Optional("_colorHoverEnter", &Button::_colorHoverEnter);
    fields.Optional("_colorNormal", &Button::_colorNormal);
    fields.Optional("_contentTransform", &Button::_contentTransform);
    fields.Optional("_contentScale", &Button::_contentScale);
    fields.Optional("Interactively", &Button::Interactively);
}

void Button::SetText(std::string_view text) {
    if (_text) _text->SetValue(text);
}

void Button::SetColor(const Color& color) {
    if (_spriteRenderer) _spriteRenderer->SetColor(color);
}

void Button::OnWake() {
    // Falls back to the button's own transform, which lets `SetPressed` use the pointer unchecked.
    if (!_contentTransform) _contentTransform = &GetTransform();
    _collider2D = GetComponent<Collider2D>();
}

void Button::OnEnable() {
    SetColor(_colorNormal);
    if (_collider2D) _collider2D->SetEnabled(true);
}

void Button::OnDisable() {
    SetColor(DisabledColor);
    if (_collider2D) _collider2D->SetEnabled(false);
}

void Button::OnClick() {
    if (!Interactively) return;
    Quorvane::SoundManager::PlaySound(Sounds::UI::ButtonClick());
    BaseButton::OnClick();
}

void Button::OnHoverEnter(const Vector2&) {
    if (Interactively) SetColor(_colorHoverEnter);
}

void Button::OnHoverExit() {
    // Without the enabled check, a pointer leaving a disabled button would paint over its disabled
    // colour.
    if (IsEnabled() && Interactively) SetColor(_colorNormal);
}

void Button::OnDown(const InputPoint&) { SetPressed(Interactively); }

// Whatever `Interactively` has become meanwhile: the content must end at the size that it had.
void Button::OnUp(const InputPoint&) { SetPressed(false); }

void Button::SetPressed(bool pressed) {
    // The scale change is relative, so a repeated down or a stray up must not apply it twice. With
    // a step of 0.1, a scale of 1 goes to 0.9 and back to 1; a second up would make it 1.1.
    if (std::exchange(_isPressed, pressed) == pressed) return;
    _contentTransform->SetLocalScale(_contentTransform->LocalScale() + (pressed ? -_contentScale : _contentScale));
}
