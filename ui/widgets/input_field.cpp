/*
 * Runs a text edit on top of the device keyboard. A click opens the keyboard with the current
 * value, and each update passes its text to SetValue, which checks the length, shows the masked
 * text, moves the caret and raises ValueChanged. OnEntryComplete ends the edit when the keyboard
 * is no longer open, a press misses the field or the field is disabled. `_value` holds the bare
 * text, while the label holds it with the mask applied.
 */
#include "ui/widgets/input_field.h"

#include "foundation/engine_extensions/transform_extensions.h"
#include "platform/core/unicode.h"
#include "ui/core/input_manager.h"

using namespace Platform;

namespace Quorvane::UI {
namespace {

std::string Masked(std::string mask, const std::string& value) {
    constexpr std::string_view Slot = "{0}";
    if (mask.empty()) return value;
    // The search resumes behind the inserted value, so a value that itself contains "{0}" is not
    // expanded again, which could go on forever.
    for (std::size_t at = 0; (at = mask.find(Slot, at)) != std::string::npos; at += value.size()) {
        mask.replace(at, Slot.size(), value);
    }
    return mask;
}

/// 1 for the upper row, 0 for the middle one, -1 for the lower.
float RowOf(TextAnchor anchor) {
    if (anchor < TextAnchor::UpperLeft || anchor > TextAnchor::LowerRight) throw std::out_of_range("_textAnchor");
    // Relies on the anchors being numbered from 0, row by row, three to a row: anchor 4 gives 1 -
    // 4 / 3 = 0, the middle row.
    return static_cast<float>(1 - static_cast<int>(anchor) / 3);
}

}  // namespace

void InputField::Describe(Fields<InputField>& fields) {
    fields.Required("Text", &InputField::Text);
    fields.Optional("Caret", &InputField::Caret);
    fields.Optional("Placeholder", &InputField::Placeholder);
    fields.Optional("TextMask", &InputField::TextMask);
    fields.Optional("AllowMultiline", &InputField::AllowMultiline);
    fields.Optional("_caretTickTime", &InputField::_caretTickTime);
    fields.Optional("_maxCharacters", &InputField::_maxCharacters);
    fields.Optional("_limitTouchKeyboard", &InputField::_limitTouchKeyboard);
    fields.Optional("_keyboardType", &InputField::_keyboardType);
    fields.Optional("_textAnchor", &InputField::_textAnchor);
    fields.Optional("_caretOffset", &InputField::_caretOffset);
}

void InputField::OnWake() {
    ShowPlaceholder(_value.empty());
    Text->SetLineBreaking(AllowMultiline);
    Text->SetTextAnchor(_textAnchor);
    if (Placeholder) Placeholder->SetTextAnchor(_textAnchor);
    SetCaretVisible(false);
    InputManager::InputDetected->Subscribe(this, [this](const RawInputData& input) {
        if (_isActive && !input.Controls.Contains(this)) OnEntryComplete();
    });
}

void InputField::OnDisable() {
    if (_isActive) OnEntryComplete();  // an open keyboard would keep every key from the game
}

void InputField::SetValue(std::string value) {
    // The limit counts UTF-16 units, so a character stored as a surrogate pair uses up two of
    // them.
    if (std::ssize(Unicode::ToUtf16(value)) > _maxCharacters) {
        return Log::Warning("Text length more than maximum characters");
    }
    if (value == Text->Value()) return;
    _value = std::move(value);
    Text->SetValue(Masked(TextMask, _value));
    SetCaretPosition();
    ShowPlaceholder(_value.empty());
    ValueChanged.Raise(_value);
}

void InputField::ShowPlaceholder(bool visible) {
    if (Placeholder) Placeholder->SetVisible(visible);
}

void InputField::OnClick() {
    // A click during a running edit changes nothing; otherwise a second blink routine would start
    // and the keyboard would be opened anew.
    if (std::exchange(_isActive, true)) return;
    ShowPlaceholder(false);
    SetCaretVisible(true);
    _caretRoutine = StartRoutine(Blink());
    _keyboard.emplace(_value, _keyboardType);
    if (_limitTouchKeyboard) _keyboard->SetCharacterLimit(_maxCharacters);
}

void InputField::OnUpdate() {
    if (_keyboard) SetValue(_keyboard->Text());
    // The keyboard is tested again because SetValue raises ValueChanged, and a handler may have
    // ended the edit. The text is taken before the status is checked, so the last input is kept
    // when the keyboard closes.
    if (_keyboard && _keyboard->GetStatus() != TextKeyboard::Status::Open) OnEntryComplete();
}

void InputField::OnEntryComplete() {
    _isActive = false;
    _keyboard.reset();
    if (_value.empty()) ShowPlaceholder(true);
    _caretRoutine.Stop();
    SetCaretVisible(false);
    // Raised last, so that handlers find the edit already closed and the caret hidden.
    EditEnded.Raise(_value);
}

void InputField::DeleteLastCharacter() {
    std::u16string units = Unicode::ToUtf16(_value);
    if (units.empty()) return;
    // A low surrogate is the second half of a pair, and removing it alone would leave invalid
    // text. A letter followed by one emoji of two units shrinks from 3 units to 1.
    units.resize(units.size() - (Unicode::IsLowSurrogate(units.back()) ? 2 : 1));
    SetValue(Unicode::ToUtf8(units));
}

// The first pressed call only starts the clock. A later one deletes a character once
// BackspaceTickFrequency has passed and restarts the clock, so a call deletes one character at
// most; a release clears the clock.
void InputField::SetBackspacePressed(bool pressed) {
    const Calendar::UtcTime now = Calendar::UtcNow();
    if (!pressed) {
        _startBackspacePressTime.reset();
    } else if (!_startBackspacePressTime) {
        _startBackspacePressTime = now;
    } else if (now - *_startBackspacePressTime >= BackspaceTickFrequency) {
        DeleteLastCharacter();
        _startBackspacePressTime = now;
    }
}

Ref<Renderer> InputField::CaretRenderer() const {
    return Caret ? Caret->GetObject().GetComponent<Renderer>() : nullptr;
}

void InputField::SetCaretVisible(bool visible) {
    if (visible) SetCaretPosition();
    _isCaretVisible = visible;
    if (CaretRenderer()) CaretRenderer()->SetEnabled(visible);
}

void InputField::SetCaretPosition() {
    if (!Caret) return;
    // The scale is set first because the caret's bounds, read below, depend on it.
    Caret->SetLocalScale(Vector3(Text->FactorSize()));
    const Vector3 end = Text->GetTextEndPosition();
    const Vector3 size = CaretRenderer()->WorldBounds().size;
    const float x = end.x + size.x / 2.0f * Text->Scale() + _caretOffset.x;
    // Without text the height comes from the anchor's row: with a boundary 10 high and a caret 2
    // high, the upper row moves the caret up by (10 - 2) / 2 = 4, and the lower row down by 4.
    const float y = Text->Value().empty() ? Text->GetTransform().LocalPosition().y +
                                                RowOf(_textAnchor) * (Text->Boundary().y - size.y) / 2.0f
                                          : end.y + _caretOffset.y;
    TransformExtensions::SetLocalPositionXY(*Caret, x, y);
}

Routine InputField::Blink() {
    if (!_lastBlinkTime) _lastBlinkTime = Calendar::UtcNow();
    while (true) {
        co_await EndOfFrame();
        const std::chrono::duration<float> passed = Calendar::UtcNow() - *_lastBlinkTime;
        // The absolute value keeps the caret blinking after the system clock is set back, when the
        // difference is negative.
        if (std::abs(passed.count()) < _caretTickTime) continue;
        SetCaretVisible(!_isCaretVisible);
        _lastBlinkTime = Calendar::UtcNow();
    }
}

}  // namespace Quorvane::UI
