#pragma once

#include "ui/lists/list_view.h"
#include "ui/widgets/handle.h"

namespace Quorvane::UI {

/// Shows and sets the position of the list view on its parent object.
class ScrollBar : public BaseSlider, public IParentControlDetectionBlocker {
public:
    /// Its box collider's.
    Platform::Vector2 Size() const override;

protected:
    void OnWake() override;
    void OnUpdate() override;

    Platform::Vector2 ActiveSize() const override { return Handle ? Size() - Handle->Size() : Size(); }
    float ValueOnChange(float value) override;

private:
    void OnListChanged();

    Platform::Ref<ListView> _listView;
    float _oldNormalisedPosition = 0.0f;
};

}  // namespace Quorvane::UI
