#pragma once

#include "game/screens/bases/message_box.h"
#include "game/screens/bases/popup.h"
#include "text/text.h"

/// Makes a popup or a message box spring up and shrink away, while all its sprites and texts fade.
template <class Base>
class AnimatedView : public Base {
public:
    static void Describe(Platform::Fields<AnimatedView>& fields) {
        fields.template Inherit<Base>();
        fields.Required("_container", &AnimatedView::_container);
    }

    /// The part that is scaled.
    Platform::Ref<Platform::Transform> Container() const { return _container; }
    void ResetContainerScale();

protected:
    void PlayAnimationOpen(Platform::Ref<Quorvane::UI::View> previousView) override;

    /// Leaves everything transparent.
    Platform::Tween PopOut();
    void SetAlpha(float alpha);

private:
    void CollectGraphics();
    Platform::Tween ScaleTo(float scale, float duration, Platform::Ease ease);
    void JoinFades(Platform::Sequence& sequence, float alpha, float duration, Platform::Ease ease);

    Platform::Ref<Platform::Transform> _container;

    std::vector<Platform::Ref<Quorvane::UI::Text>> _texts;
    std::vector<Platform::Ref<Platform::SpriteRenderer>> _spriteRenderers;
};

extern template class AnimatedView<Quorvane::UI::Popup>;
extern template class AnimatedView<Quorvane::UI::MessageBox>;
