/*
 * Declares a recyclable text element for one phrase at a time. The text is set first, then the
 * animation is started with an action for its end.
 */
#pragma once

#include "platform/tween/tween.h"
#include "text/text.h"
#include "ui/core/element.h"
#include "ui/lists/recycler.h"

/// One of the announcer's phrases: it bursts up, settles and fades.
class FlyingPhrase final : public Quorvane::UI::Element, public Quorvane::UI::IReleasable {
public:
    static void Describe(Platform::Fields<FlyingPhrase>& fields) { fields.Required("_text", &FlyingPhrase::_text); }

    void SetValue(const std::string& markup) { _text->SetValue(markup); }
    void ShowAnimation(Platform::Action completed);

    void OnReleased() override { _sequence.Kill(); }

private:
    Platform::Ref<Quorvane::UI::Text> _text;

    // Kept so that a new animation or a release can end the running one.
    Platform::Tween _sequence;
};
