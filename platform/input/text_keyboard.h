#pragma once

#include <string>
#include <string_view>

#include "platform/core/object.h"
#include "platform/input/key.h"

namespace Platform {

enum class KeyboardLayout { Standard, Numbers };

/// One edit of a line of text. It takes the keyboard from its construction until it is done, cancelled, hidden or
/// destroyed; opening another cancels it. Enter is done; Escape cancels, and is then not the back key.
class TextKeyboard final : public Object {
public:
    enum class Status { Open, Done, Cancelled };

    explicit TextKeyboard(std::string text, KeyboardLayout layout = KeyboardLayout::Standard);

    /// The keyboard that is open, if any.
    static Ref<TextKeyboard> Current();

    /// UTF-8. A cancelled edit keeps what was typed.
    const std::string& Text() const { return _text; }
    Status GetStatus() const { return _status; }

    /// In UTF-16 units; 0 for none. Characters that would pass it are not taken.
    void SetCharacterLimit(int limit) { _limit = limit; }

    void Hide();

private:
    friend class DeviceState;

    void Append(std::string_view typed);
    void Replace(std::string_view typed);
    void Press(Key key);

    std::string _text;
    KeyboardLayout _layout;
    Status _status = Status::Open;
    int _limit = 0;
};

}  // namespace Platform
