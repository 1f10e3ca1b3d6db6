#pragma once

#include "platform/core/calendar.h"
#include "platform/input/text_keyboard.h"
#include "text/text.h"
#include "ui/core/controls.h"
#include "ui/core/element.h"

namespace Quorvane::UI {

/// A short text that is edited with the device's keyboard, from a click until done or a press elsewhere.
class InputField : public Element, public IClickable {
public:
    static constexpr std::chrono::milliseconds BackspaceTickFrequency{50};

    Platform::Event<const std::string&> ValueChanged;
    Platform::Event<const std::string&> EditEnded;

    static void Describe(Platform::Fields<InputField>& fields);

    /// A value that is too long is refused with a warning.
    const std::string& Value() const { return _value; }
    void SetValue(std::string value);

    /// Whether an edit is running.
    bool IsActive() const { return _isActive; }
    bool IsCaretVisible() const { return _isCaretVisible; }

    void OnClick() override;
    void OnEntryComplete();

    void DeleteLastCharacter();

    /// To be set in each frame while a backspace key is held.
    void SetBackspacePressed(bool pressed);

    void SetCaretPosition();
    Platform::Ref<Platform::Renderer> CaretRenderer() const;

    bool AllowMultiline = false;

    /// Shown in place of the bare value, which "{0}" stands for.
    std::string TextMask;

    Platform::Ref<UI::Text> Text;
    Platform::Ref<Platform::Transform> Caret;
    Platform::Ref<UI::Text> Placeholder;

protected:
    void OnWake() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    void SetCaretVisible(bool visible);
    void ShowPlaceholder(bool visible);
    Platform::Routine Blink();

    float _caretTickTime = 0.3f;  // seconds
    int _maxCharacters = 100;     // UTF-16 units
    bool _limitTouchKeyboard = true;
    Platform::KeyboardLayout _keyboardType = Platform::KeyboardLayout::Standard;
    TextAnchor _textAnchor = TextAnchor::UpperLeft;
    Platform::Vector2 _caretOffset;

    std::string _value;
    bool _isActive = false;
    bool _isCaretVisible = false;
    std::optional<Platform::TextKeyboard> _keyboard;
    Platform::RoutineHandle _caretRoutine;
    std::optional<Platform::Calendar::UtcTime> _lastBlinkTime;
    std::optional<Platform::Calendar::UtcTime> _startBackspacePressTime;
};

}  // namespace Quorvane::UI
