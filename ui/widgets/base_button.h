#pragma once

#include "ui/core/controls.h"
#include "ui/core/element.h"

namespace Quorvane::UI {

/// An element that reports clicks on its collider.
class BaseButton : public Element, public IClickable {
public:
    /// For the next click only; raised first.
    Platform::Event<> ClickOnce;
    Platform::Event<> Click;

    /// For every button; raised last.
    static inline Platform::Global<Platform::Event<BaseButton&>> StaticClick;

    void OnClick() override {
        ClickOnce.Raise();
        ClickOnce.Clear();
        Click.Raise();
        StaticClick->Raise(*this);
    }

    void SetVisible(bool visible) { GetObject().SetActive(visible); }
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
};

}  // namespace Quorvane::UI
