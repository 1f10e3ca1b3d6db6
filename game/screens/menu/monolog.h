#pragma once

#include "game/screens/bases/animated_message_box.h"

/// Says one line, in capitals. A click anywhere closes it.
class Monolog final : public AnimatedMessageBox, public Quorvane::UI::IClickable {
public:
    static constexpr const char* MessageKey = "message";

    static void Describe(Platform::Fields<Monolog>& fields);

    void OnClick() override { Close(); }

private:
    void OnOpenStart(const Quorvane::UI::ViewParam* param) override;

    Platform::Ref<Quorvane::UI::Text> _message;
};
