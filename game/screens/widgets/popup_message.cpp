/*
 * Collects the settings of a message through chained setters and plays them as one animation. Most
 * setters only store a value that `Show` reads when it starts, so they must be called before it;
 * the parent and the layer take effect at once. When the animation ends, the message returns
 * itself to the recycler.
 */
#include "game/screens/widgets/popup_message.h"

using namespace Platform;

namespace {

constexpr float RiseTime = 0.25f;
constexpr float SettleTime = 0.2f;
constexpr float FadeOutTime = 0.15f;

}  // namespace

PopupMessage& PopupMessage::SetParent(Ref<Transform> parent) {
    Element::SetParent(parent);
    return *this;
}

PopupMessage& PopupMessage::SetMessage(std::string message) {
    _message = std::move(message);
    return *this;
}

PopupMessage& PopupMessage::SetColor(const Color& color) {
    _color = color;
    return *this;
}

PopupMessage& PopupMessage::SetLayer(int layer) {
    _text->GetObject().SetLayerRecursively(layer);
    return *this;
}

PopupMessage& PopupMessage::SetDuration(float duration) {
    _duration = duration;
    return *this;
}

PopupMessage& PopupMessage::SetStartPosition(const Vector3& position) {
    _startPosition = position;
    return *this;
}

PopupMessage& PopupMessage::SetEndPosition(const Vector3& position) {
    _endPosition = position;
    return *this;
}

Task<> PopupMessage::Show() {
    _text->SetValue(_message);
    _text->SetColor(_color.WithAlpha(0.0f));
    SetScale({0.0f, 0.0f, 1.0f});
    SetPosition(_startPosition);

    Transform& toast = GetTransform();
    Sequence sequence(*this);
    // First stage: everything runs together for 0.25 s, ending at half size, fully opaque and one
    // step below the end position.
    sequence.Append(Tweens::Scale(toast, {0.5f, 0.5f, 1.0f}, RiseTime))
        .Join(Tweens::Move(toast, _endPosition - Axis::Up, RiseTime))
        .Join(Tweens::Fade(*_text, 1.0f, RiseTime));
    // Second stage: the fade-out is joined, so its delay counts from the start of settling, not
    // from its end. With a duration of 1 s the stage lasts 1.15 s, and the whole message 1.4 s.
    sequence.Append(Tweens::Scale(toast, Vector3(1.0f), SettleTime))
        .Join(Tweens::Move(toast, _endPosition, SettleTime).SetEase(Ease::InCubic))
        .Join(Tweens::Fade(*_text, 0.0f, FadeOutTime).SetDelay(_duration));
    co_await sequence;
    // After this the object belongs to the recycler again, so nothing here may touch it any more.
    Quorvane::UI::Recycler::Release(this);
}
