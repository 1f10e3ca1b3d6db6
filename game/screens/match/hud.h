#pragma once

#include "game/gameplay/buffs/buff.h"
#include "game/gameplay/feedback/camera_effects.h"
#include "game/gameplay/match/game_instance.h"
#include "game/screens/bases/page.h"
#include "platform/sprites/sprite_atlas.h"
#include "ui/widgets/base_button.h"

class BonusLevelPanel;
class LeaderboardElement;
class LevelIndicator;
class ListOfKills;
class RechargeableButton;

/// The page of a match. Opening it swaps the menu scene for an arena behind a curtain, and closing it swaps back.
class HUD final : public Quorvane::UI::Page, public Ravelmark::Gameplay::IBuffListener {
public:
    /// The open parameter with the arena's build index.
    static constexpr const char* LevelIndexKey = "levelIndex";

    static void Describe(Platform::Fields<HUD>& fields);

    Platform::Task<> PlayAnimationOpenFromLoading(Platform::Ref<View> previousView);
    Platform::Task<> LoadAsync();
    Platform::Task<> UnloadAsync();

    /// Binds the page to the arena's match, and lets go of it.
    void LevelOnLoaded();
    void LevelOnUnload();

    void ShowStatistics();
    void LoadMenu();

    /// Puts all five out of sight.
    void ClearSkillButtons();

    void OnBuffUpdated(std::span<const Ravelmark::Gameplay::RunningBuff> buffs) override;

private:
    using Unit = Ravelmark::Gameplay::Unit;

    /// What ties a skill to its button.
    struct SkillBinding {
        Ravelmark::Gameplay::SkillType type;
        Platform::Ref<RechargeableButton> HUD::* button;
        Platform::Event<> Unit::* activated;
        Platform::Event<float> Unit::* cooldown;
        float parkingX;
    };
    static const std::array<SkillBinding, 5> Skills;

    // hud.cpp: into the arena and out of it
    void OnCreate() override;
    void OnOpenStart(const Quorvane::UI::ViewParam* param) override;
    void OnCloseStart() override;
    void PlayAnimationOpen(Platform::Ref<View> previousView) override;
    void PlayAnimationClose(Platform::Ref<View> nextView) override;
    Platform::Task<> EnterFromMenu(Platform::Ref<View> mainPage);
    Platform::Task<> ReturnToMenu(Platform::Ref<View> mainPage);
    void OnMenuClicked();

    // hud_match.cpp: following the match
    void BindWeapon(Ravelmark::Gameplay::Weapon& weapon);
    void BindSkills(Unit& player);
    void SetAttackIcon(std::string_view sprite);
    void OnSkillAllowed(const Ravelmark::Gameplay::AllowSkillEventArgs& args);
    void OnLevelUpdated(const Ravelmark::Gameplay::LevelEventArgs& args);
    void OnBonusPicked(Ravelmark::Gameplay::BonusType bonus);
    void DrawLeaderboard(const Ravelmark::Gameplay::Leaderboard& rows);
    void UnitOnKilled(const Ravelmark::Gameplay::KillEventArgs& kill);
    Platform::Task<> OfferResurrection(Platform::Ref<Unit> player);

    Platform::Ref<Quorvane::UI::BaseButton> _menuButton;
    Platform::Ref<Quorvane::UI::Text> _buffsText;
    Platform::Ref<ListOfKills> _listOfKills;
    Platform::Ref<LevelIndicator> _levelIndicator;
    Platform::Ref<BonusLevelPanel> _bonusLevelPanel;
    std::vector<Platform::Ref<LeaderboardElement>> _leaderboardElements;  // top to bottom
    Platform::Ref<Platform::Transform> _gamePadTransform, _skillButtonSlot1, _skillButtonSlot2;
    Platform::Ref<RechargeableButton> _attackButton, _dashSkillButton, _powerAttackSkillButton,
        _suffocationFogSkillButton, _whirlwindSkillButton, _gravitySkillButton;
    Platform::Ref<Platform::SpriteRenderer> _attackIcon;
    Platform::Asset<Platform::SpriteAtlas> _uiAtlas;

    int _levelIndex = 0;
    Platform::Ref<Ravelmark::Gameplay::GameInstance> _gameInstance;
    Platform::Ref<Ravelmark::Gameplay::CameraEffects> _cameraEffects;
    Platform::CancellationSource _cancellationTokenSource;  // of the pending game-over popup
    std::string _buffLines;                                 // rewritten each frame
};
