/*
 * Shows progress through the width or height of a sprite's clip rectangle. That rectangle is the
 * only store of the value: Value reads it back, and SetValue changes one side, keeps the rest and
 * then raises Changed.
 */
#pragma once

#include "platform/sprites/toolkit_sprite.h"
#include "ui/core/anchor.h"
#include "ui/core/element.h"

namespace Quorvane::UI {

/// Shows a value from 0 to 1 by clipping a sprite.
class ProgressBar : public Element {
public:
    /// Raised by every set, also to the same value.
    Platform::Event<float> Changed;

    static void Describe(Platform::Fields<ProgressBar>& fields) {
        fields.Required("ProgressSprite", &ProgressBar::ProgressSprite);
        fields.Optional("_axes", &ProgressBar::_axes);
    }

    float Value() const { return Rect().*Extent(); }

    void SetValue(float value) {
        Platform::Rect clip = Rect();
        clip.*Extent() = Platform::Clamp01(value);
        SetRect(clip);
        // Handlers get the stored value, not the argument: 1 after a call with 1.5.
        Changed.Raise(Value());
    }

    Platform::Rect Rect() const { return ProgressSprite->ClipRect(); }
    void SetRect(const Platform::Rect& clip) { ProgressSprite->SetClipRect(clip); }

    Platform::Ref<Platform::ClippedSprite> ProgressSprite;

private:
    // Reading and writing both go through this member pointer, so they use the same side.
    float Platform::Rect::* Extent() const {
        return _axes == Axes::Horizontal ? &Platform::Rect::width : &Platform::Rect::height;
    }

    Axes _axes = Axes::Horizontal;
};

}  // namespace Quorvane::UI
