#pragma once

#include "platform/platform.h"
#include "text/text.h"
#include "ui/core/element.h"
#include "ui/lists/recycler.h"

/// A line of text that floats up, lingers and fades. Take it from the recycler, set it up and `Show` it: it goes back
/// by itself.
class PopupMessage final : public Quorvane::UI::Element, public Quorvane::UI::IReleasable {
public:
    static void Describe(Platform::Fields<PopupMessage>& fields) { fields.Required("_text", &PopupMessage::_text); }

    PopupMessage& SetParent(Platform::Ref<Platform::Transform> parent);
    PopupMessage& SetMessage(std::string message);
    PopupMessage& SetColor(const Platform::Color& color);
    PopupMessage& SetLayer(int layer);
    /// The seconds for which it stays readable.
    PopupMessage& SetDuration(float duration);
    /// In world space.
    PopupMessage& SetStartPosition(const Platform::Vector3& position);
    PopupMessage& SetEndPosition(const Platform::Vector3& position);

    Platform::Task<> Show();

    void OnReleased() override { SetScale(Platform::Vector3(1.0f)); }

private:
    Platform::Ref<Quorvane::UI::Text> _text;

    std::string _message;
    Platform::Color _color;
    float _duration = 0.0f;
    Platform::Vector3 _startPosition;
    Platform::Vector3 _endPosition;
};
