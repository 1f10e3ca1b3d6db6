#pragma once

#include "game/screens/bases/page.h"
#include "text/text.h"

/// The curtain as a page. It is known to the page layer, but nothing opens it.
class SceneLoadingPage final : public Quorvane::UI::Page {
public:
    static constexpr const char* LoadSceneIndexKey = "LoadSceneIndex";
    static constexpr const char* UnloadSceneIndexKey = "UnloadSceneIndex";

    static void Describe(Platform::Fields<SceneLoadingPage>& fields) {
        fields.Inherit<View>();
        fields.Required("_background", &SceneLoadingPage::_background);
        fields.Required("_logo", &SceneLoadingPage::_logo);
        fields.Required("_loadingText", &SceneLoadingPage::_loadingText);
    }

private:
    Platform::Ref<Platform::SpriteRenderer> _background;
    Platform::Ref<Platform::SpriteRenderer> _logo;
    Platform::Ref<Quorvane::UI::Text> _loadingText;
};
