#pragma once

#include "ui/core/controls.h"
#include "ui/core/element.h"

namespace Quorvane::UI {

/// A value that each click flips.
class CheckBox : public Element, public IClickable {
public:
    /// Raised by every set, also to the same value.
    Platform::Event<bool> Changed;

    static void Describe(Platform::Fields<CheckBox>& fields) { fields.Optional("_value", &CheckBox::_value); }

    bool Value() const { return _value; }
    void SetValue(bool value) { Changed.Raise(_value = value); }

    void OnClick() override { SetValue(!_value); }

private:
    bool _value = false;
};

}  // namespace Quorvane::UI
