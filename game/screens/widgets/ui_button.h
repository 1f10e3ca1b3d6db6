/*
 * Declares a button that reacts to hovering with a tint and to presses with a sprite and a shift
 * of its content. Down and up go through the same helper with opposite offsets, so no resting
 * position has to be stored.
 */
#pragma once

#include "platform/sprites/toolkit_sprite.h"
#include "text/text.h"
#include "ui/widgets/base_button.h"

/// A silent button that swaps its sprite and pushes its content down while pressed.
class UIButton : public Quorvane::UI::BaseButton, public Quorvane::UI::IPressable, public Quorvane::UI::IHoverable {
public:
    static void Describe(Platform::Fields<UIButton>& fields);

    void OnHoverEnter(const Platform::Vector2&) override { Tint(_colorHoverEnter); }
    void OnHoverOver(const Platform::Vector2&) override {}
    void OnHoverExit() override;
    void OnDown(const Quorvane::UI::InputPoint&) override { Change(_pressedSprite, _contentOffset); }
    // The negated offset undoes the one from `OnDown`; changing `_contentOffset` between the two
    // would leave the content displaced.
    void OnUp(const Quorvane::UI::InputPoint&) override { Change(_normalSprite, -_contentOffset); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Tint(const Platform::Color& color);
    void Change(const std::string& sprite, const Platform::Vector3& shift);

    Platform::Ref<Platform::ToolkitSprite> _buttonSprite;
    Platform::Ref<Quorvane::UI::Text> _text;
    Platform::Ref<Platform::Transform> _content;
    // In the content's local space; the default lowers it by 0.2.
    Platform::Vector3 _contentOffset{0.0f, -0.2f, 0.0f};
    Platform::Color _colorHoverEnter;
    Platform::Color _colorNormal;
    std::string _normalSprite;  // an empty name keeps the current sprite
    std::string _pressedSprite;
};
