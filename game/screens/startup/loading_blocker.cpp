/*
 * Shows and hides busy overlays, one for each key. The Show overloads differ only in how they fill
 * a Content, which Attach registers and runs; Detach hides it and then frees the key. Both are
 * coroutines, so a Hide can arrive while a Show still waits for its fade, and _isHiding is how the
 * two agree.
 */
#include "game/screens/startup/loading_blocker.h"

#include "platform/core/names.h"

using namespace Platform;
using namespace Quorvane::UI;

namespace {

constexpr float DimmerAlpha = 0.75f;

std::string NameOf(const Object& key) {
    const auto* transform = dynamic_cast<const Transform*>(&key);
    return transform ? transform->GetObject().Name() : TypeName(typeid(key));
}

}  // namespace

Task<> LoadingBlocker::Show(const Object& key, int layer, const Vector3& scale, const Vector3& localPosition,
                            bool fade) {
    return Attach(&key, {._layer = layer, ._fade = fade, ._scale = scale, ._localPosition = localPosition});
}

Task<> LoadingBlocker::Show(Transform& key, int layer, const Vector3& scale, const Vector3& localPosition, bool fade) {
    return Attach(&key,
                  {._layer = layer, ._fade = fade, ._target = &key, ._scale = scale, ._localPosition = localPosition});
}

// The caller's spinner keeps its place, scale and layer. If it is null, one from the recycler is
// shown instead, with no parent and at scale 1.
Task<> LoadingBlocker::Show(const Object& key, int layer, Ref<LoadingProcessing> loadingProcessing, bool fade) {
    const Ref<Transform> target = loadingProcessing ? loadingProcessing->Parent() : nullptr;
    return Attach(&key, {._layer = layer, ._fade = fade, ._target = target, ._loadingProcessing = loadingProcessing});
}

Task<> LoadingBlocker::Show(Transform& key, int layer, Ref<LoadingProcessing> loadingProcessing, bool fade) {
    return Attach(&key, {._layer = layer, ._fade = fade, ._target = &key, ._loadingProcessing = loadingProcessing});
}

Task<> LoadingBlocker::Hide(const Object& key) { return Detach(&key); }

Task<> LoadingBlocker::Attach(Key key, Content content) {
    // Shared ownership keeps the overlay alive while this coroutine waits, even if Detach removes
    // it from the map meanwhile.
    const auto overlay = std::make_shared<Content>(std::move(content));
    if (_contents->TryAdd(key, overlay)) {
        co_await overlay->Show();
    } else {
        Log::Warning("[LoadingBlocker] Already attached with {}", NameOf(*key));
    }
}

Task<> LoadingBlocker::Detach(Key key) {
    const std::shared_ptr<Content> overlay = _contents->Contains(key) ? (*_contents)[key] : nullptr;
    // A second Hide during the first only logs a warning. The key stays taken until the fade-out
    // ends, so a Show in that time is refused as well.
    if (overlay && !overlay->_isHiding) {
        co_await overlay->Hide();
        _contents->Remove(key);
    } else {
        Log::Warning("[LoadingBlocker] Already hided from {}", NameOf(*key));
    }
}

Task<> LoadingBlocker::Content::Show() {
    _blocker = Recycler::Get<Blocker>();
    // Input is blocked before the fade is awaited, so nothing on the layer can be pressed while it
    // darkens.
    _blocker->Show(_layer);
    if (_fade) {
        _fadeScreen = Recycler::Get<FadeScreen>();
        _fadeTweener = _fadeScreen->Show({}, _layer, DimmerAlpha);
        co_await _fadeTweener;
    }
    // Hide may have started during the fade. A spinner taken now could miss its release and stay
    // on screen.
    if (_loadingProcessing || _isHiding) co_return;
    _loadingProcessing = LoadingProcessing::Init();
    _loadingProcessing->Show(_target, _layer, _scale, _localPosition);
}

Task<> LoadingBlocker::Content::Hide() {
    _isHiding = true;
    if (_fade) {
        _fadeTweener.Kill();
        // Killing the tween ends the wait in Show; this frame gives Show time to resume and see
        // _isHiding before the spinner is released.
        co_await NextFrame();
    }
    Recycler::Release(_loadingProcessing);
    if (_fade) {
        co_await _fadeScreen->Hide();
        Recycler::Release(_fadeScreen);
    }
    // The blocker goes last, so input stays blocked until the dimmer has faded out.
    _blocker->Hide();
}
