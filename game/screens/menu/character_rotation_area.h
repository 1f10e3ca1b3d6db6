#pragma once

#include "platform/platform.h"
#include "ui/core/controls.h"
#include "ui/core/element.h"

/// The touch area over the menu's hero: dragging turns the hero, and a tap opens the shop's characters.
class CharacterRotationArea final : public Quorvane::UI::Element, public Quorvane::UI::IHoldable {
public:
    static void Describe(Platform::Fields<CharacterRotationArea>& fields) {
        fields.Optional("_unit", &CharacterRotationArea::_unit);
    }

    void OnDown(const Quorvane::UI::InputPoint& point) override;
    void OnHold(const Quorvane::UI::InputPoint& point) override;
    void OnRelease(const Quorvane::UI::InputPoint& point) override;

private:
    Platform::Ref<Platform::Transform> _unit;  // an area outside the menu scene leaves it empty, and turns the preview

    float _prevPosX = 0.0f;
    Platform::Vector2 _positionStart;
};
