#pragma once

#include "game/gameplay/units/unit.h"
#include "game/screens/widgets/additional_button.h"
#include "ui/core/camera_anchor.h"
#include "ui/widgets/base_button.h"

class BonusItemButton final : public Quorvane::UI::BaseButton {};

/// Slides in after each level-up with three bonuses to pick from. Level-ups that come meanwhile wait their turn.
class BonusLevelPanel final : public Platform::Component {
public:
    Platform::Event<Ravelmark::Gameplay::BonusType> Picked;

    static void Describe(Platform::Fields<BonusLevelPanel>& fields);

    /// Whose offers are drawn.
    void SetUnit(Platform::Ref<Ravelmark::Gameplay::Unit> unit) { _unit = unit; }

    /// Once for each new level.
    void Show();

    /// At once, forgetting the level-ups that wait.
    void Hide();

private:
    void OnWake() override;

    const Platform::Ref<AdditionalButton>& ButtonOf(Ravelmark::Gameplay::BonusType bonus) const;
    void ShowOffers();
    Platform::Routine Pick(Ravelmark::Gameplay::BonusType bonus);
    Platform::Tween SlideTo(float position);

    Platform::Ref<Quorvane::UI::CameraAnchor> _cameraAnchor;
    Platform::Ref<Platform::Transform> _slot1, _slot2, _slot3;
    Platform::Ref<Platform::Transform> _buttonStorage;
    Platform::Ref<AdditionalButton> _skillDashButton, _skillGravityButton, _skillPowerAttackButton,
        _skillSuffocationFogButton, _skillWhirlwindButton;
    Platform::Ref<AdditionalButton> _increaseAttackSpeed, _increaseDamage, _increaseHealth, _increaseMoveSpeed;
    float _showPosition = 188.0f;  // the anchor's vertical offset, in pixels
    float _hidePosition = -347.49f;

    Platform::Ref<Ravelmark::Gameplay::Unit> _unit;
    int _showQueue = 0;           // level-ups whose turn has not ended
    bool _panelIsShowed = false;  // offers are up, and none is picked yet
};
