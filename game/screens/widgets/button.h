#pragma once

#include "platform/physics/collider_2d.h"
#include "platform/sprites/sprite_renderer.h"
#include "text/text.h"
#include "ui/widgets/base_button.h"

/// The game's usual button: it lights up under the mouse, shrinks while pressed, and clicks audibly.
class Button : public Quorvane::UI::BaseButton, public Quorvane::UI::IPressable, public Quorvane::UI::IHoverable {
public:
    static void Describe(Platform::Fields<Button>& fields);

    /// Either may be empty: a bare touch area has neither.
    Platform::Ref<Platform::SpriteRenderer> SpriteRenderer() const { return _spriteRenderer; }
    Platform::Ref<Quorvane::UI::Text> Text() const { return _text; }

    void SetText(std::string_view text);
    void SetColor(const Platform::Color& color);

    void OnClick() override;
    void OnHoverEnter(const Platform::Vector2& position) override;
    void OnHoverOver(const Platform::Vector2&) override {}
    void OnHoverExit() override;
    void OnDown(const Quorvane::UI::InputPoint& point) override;
    void OnUp(const Quorvane::UI::InputPoint& point) override;

    /// While false, the button neither reacts nor clicks.
    bool Interactively = true;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetPressed(bool pressed);

    Platform::Ref<Platform::SpriteRenderer> _spriteRenderer;
    Platform::Ref<Quorvane::UI::Text> _text;
    Platform::Color _colorHoverEnter;
    Platform::Color _colorNormal;
    Platform::Ref<Platform::Transform> _contentTransform;
    Platform::Vector3 _contentScale{0.1f, 0.1f, 0.0f};  // taken off the content's scale while pressed

    Platform::Ref<Platform::Collider2D> _collider2D;
    bool _isPressed = false;
};
