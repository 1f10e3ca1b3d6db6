#pragma once

#include "game/screens/bases/fade_screen.h"
#include "game/screens/startup/loading_processing.h"
#include "ui/views/blocker.h"

/// The busy overlay: it blocks a layer's input under a spinner and, with `fade`, a dimmer.
/// Each key has one overlay at most, from the start of its `Show` to the end of its `Hide`; a caller passes itself.
class LoadingBlocker {
public:
    /// The spinner has no parent, unless the key is a transform.
    static Platform::Task<> Show(const Platform::Object& key, int layer, const Platform::Vector3& scale,
                                 const Platform::Vector3& localPosition, bool fade);
    static Platform::Task<> Show(Platform::Transform& key, int layer, const Platform::Vector3& scale,
                                 const Platform::Vector3& localPosition, bool fade);

    /// With the caller's spinner as it stands, which goes to the recycler afterwards.
    static Platform::Task<> Show(const Platform::Object& key, int layer,
                                 Platform::Ref<LoadingProcessing> loadingProcessing, bool fade);
    static Platform::Task<> Show(Platform::Transform& key, int layer,
                                 Platform::Ref<LoadingProcessing> loadingProcessing, bool fade);

    static Platform::Task<> Hide(const Platform::Object& key);

private:
    using Key = Platform::Ref<const Platform::Object>;

    /// One overlay.
    struct Content {
        Platform::Task<> Show();
        Platform::Task<> Hide();

        int _layer = 0;
        bool _fade = false;
        Platform::Ref<Platform::Transform> _target;  // the spinner's parent
        Platform::Vector3 _scale{1.0f};
        Platform::Vector3 _localPosition;
        Platform::Ref<LoadingProcessing> _loadingProcessing;

        Platform::Ref<Quorvane::UI::Blocker> _blocker;
        Platform::Ref<FadeScreen> _fadeScreen;
        Platform::Tween _fadeTweener;
        bool _isHiding = false;
    };

    static Platform::Task<> Attach(Key key, Content content);
    static Platform::Task<> Detach(Key key);

    static inline Platform::Global<Platform::OrderedMap<Key, std::shared_ptr<Content>>> _contents;
};
