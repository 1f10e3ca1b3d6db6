#pragma once

#include "ui/gamepad/stick_control.h"

/// The match's movement stick. Its base jumps under the finger, and rests in the safe area's bottom left corner.
/// The base is put at the touch's world point as its local one, so the stick's own object belongs at the origin.
class Stick final : public Quorvane::VirtualGamepad::Controls::StickControl {
public:
    static void Describe(Platform::Fields<Stick>& fields) {
        fields.Inherit<StickControl>();
        fields.Required("_stickView", &Stick::_stickView);
        fields.Optional("_stickViewInactiveOffset", &Stick::_stickViewInactiveOffset);
    }

    /// In the stick's own space, without the offset.
    Platform::Vector2 GetStickStayPosition() const;

    void OnDown(const Platform::Vector2& position) override;
    void OnPress(const Platform::Vector2& position) override;
    void OnRelease(const Platform::Vector2& position) override;
    void OnCancel() override;

private:
    void OnStart() override;
    void Rest();

    Platform::Ref<Platform::Transform> _stickView;
    Platform::Vector2 _stickViewInactiveOffset;
    bool _isHeld = false;
};
