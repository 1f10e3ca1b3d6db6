/*
 * Ties the page to a running match and turns the match's events into what the player sees.
 * `LevelOnLoaded` finds the match, clears what the last one left on the page and subscribes; from
 * then on the handlers redraw the skills, level, buffs, leaderboard and kills as events arrive.
 * `LevelOnUnload` must run while the arena still exists, because it reaches the player's events
 * through the match. The player's death takes a longer path: a cancellable pause, then the
 * game-over popup, and from there a resurrection or the statistics.
 */
#include "foundation/sound/sound_manager.h"
#include "game/progression/catalogue/analytics_events.h"
#include "game/progression/catalogue/sounds.h"
#include "game/screens/match/bonus_level_panel.h"
#include "game/screens/match/game_over_popup.h"
#include "game/screens/match/hud.h"
#include "game/screens/match/leaderboard_element.h"
#include "game/screens/match/level_indicator.h"
#include "game/screens/match/list_of_kills.h"
#include "game/screens/match/rechargeable_button.h"
#include "platform/core/number_text.h"
#include "ui/core/camera_manager.h"
#include "ui/core/layer_manager.h"
#include "ui/extensions/sprite_extensions.h"
#include "ui/views/base_message_box.h"

using namespace Platform;
using namespace Quorvane::UI;
using namespace Ravelmark::Gameplay;
using Quorvane::SoundManager;

namespace {
constexpr double MourningTime = 2.0;     // seconds from the player's death to the game-over popup
constexpr float SkillParkingY = -25.0f;  // below the screen
constexpr std::string_view ReadyIcon = "axe_2";
constexpr std::string_view SwingingIcon = "axe_1";
}  // namespace

// One row serves binding, unbinding, parking and lookup alike, so a new skill needs a row here and
// a larger array size. The last number is the parking place: steps of 4 from 15 to 31 keep the
// hidden buttons apart.
const std::array<HUD::SkillBinding, 5> HUD::Skills{{
    {SkillType::Dash, &HUD::_dashSkillButton, &Unit::DashActivated, &Unit::DashActiveCooldown, 15.0f},
    {SkillType::Gravity, &HUD::_gravitySkillButton, &Unit::GravityActivated, &Unit::GravityActiveCooldown, 19.0f},
    {SkillType::PowerAttack, &HUD::_powerAttackSkillButton, &Unit::PowerAttackActivated,
     &Unit::PowerAttackActiveCooldown, 23.0f},
    {SkillType::SuffocatingFog, &HUD::_suffocationFogSkillButton, &Unit::SuffocationActivated,
     &Unit::SuffocationActiveCooldown, 27.0f},
    {SkillType::Whirlwind, &HUD::_whirlwindSkillButton, &Unit::WhirlwindActivated, &Unit::WhirlwindActiveCooldown,
     31.0f},
}};

void HUD::LevelOnLoaded() {
    _gameInstance = Scenes::FindFirst<GameInstance>();
    const auto pageCamera = Quorvane::UI::CameraManager::GetCamera(LayerManager::Page(), true);
    // The effects are optional: without a page camera this stays null, and the handler of
    // `Attacked` checks for it.
    _cameraEffects = pageCamera ? pageCamera->GetComponent<CameraEffects>() : nullptr;
    Unit& player = *_gameInstance->Character();

    _buffsText->SetValue("");
    GameInstance::GetBuffManager()->Subscribe(player, *this);
    Unit::Killed->Subscribe(this, &HUD::UnitOnKilled);

    _levelIndicator->Reset();
    // Drops level-ups still queued from the last match. It precedes the subscription to `Updated`,
    // so a level-up of this match cannot be lost to the reset.
    _bonusLevelPanel->Hide();
    // Skills start out of sight and move into a slot only when `OnSkillAllowed` reports them.
    ClearSkillButtons();
    player.GetLevel().Updated.Subscribe(this, &HUD::OnLevelUpdated);
    BindSkills(player);
    BindWeapon(player.GetWeapon());
    player.Attacked.Subscribe(this, [this] {
        if (_cameraEffects) _cameraEffects->ShowDamage();
    });

    _bonusLevelPanel->SetUnit(&player);
    _bonusLevelPanel->Picked.Subscribe(this, &HUD::OnBonusPicked);
    _gameInstance->KillersChanged.Subscribe(this, &HUD::DrawLeaderboard);
    SoundManager::AudioListener().SetEnabled(false);  // the arena brings its own
}

void HUD::LevelOnUnload() {
    // These two do not depend on the match, so they are undone even when none was bound.
    Unit::Killed->Unsubscribe(this);
    _bonusLevelPanel->Picked.Unsubscribe(this);
    // Empties the member first, so that `ShowStatistics` and `LoadMenu` see the match as over,
    // while the local reference still gives access to the player. A second call finds nothing and
    // stops below.
    const Ref<GameInstance> match = std::exchange(_gameInstance, {});
    if (!match) return;

    Unit& player = *match->Character();
    // The buff manager is keyed by the unit, not by the listener as the events are.
    GameInstance::GetBuffManager()->Unsubscribe(player);
    player.GetLevel().Updated.Unsubscribe(this);
    for (const SkillBinding& skill : Skills) {
        (player.*skill.activated).Unsubscribe(this);
        (player.*skill.cooldown).Unsubscribe(this);
    }
    player.AllowSkillAdded.Unsubscribe(this);
    player.GetWeapon().AttackStarted.Unsubscribe(this);
    player.GetWeapon().CooldownStarted.Unsubscribe(this);
    player.Attacked.Unsubscribe(this);
}

// The attack's fill is full when it is ready; a skill's covers its button while it is not.

void HUD::BindWeapon(Weapon& weapon) {
    // Starts from the ready state, whatever the last match left: the axe at rest and a full fill.
    SetAttackIcon(ReadyIcon);
    _attackButton->SetRechargeTime(1.0f);
    weapon.AttackStarted.Subscribe(this, [this] {
        SetAttackIcon(SwingingIcon);
        _attackButton->SetRechargeTime(0.0f);
    });
    // The fill climbs from 0 to 1 over the cooldown, and the ready icon returns only when it is
    // full, so icon and fill agree.
    weapon.CooldownStarted.Subscribe(this, [this](float seconds) {
        _attackButton->DORechargeFill(seconds, 1.0f, [this] { SetAttackIcon(ReadyIcon); });
    });
}

void HUD::BindSkills(Unit& player) {
    // Using a skill covers its button at once, with a fill of 1; the cooldown then uncovers it
    // down to 0. The handlers copy the button's reference, so they do not depend on the loop
    // variable.
    for (const SkillBinding& skill : Skills) {
        const Ref<RechargeableButton> button = this->*skill.button;
        button->SetRechargeTime(0.0f);  // a cooldown of the last match would show a skill that is ready as spent
        (player.*skill.activated).Subscribe(this, [button] { button->SetRechargeTime(1.0f); });
        (player.*skill.cooldown).Subscribe(this, [button](float seconds) { button->DORechargeFill(seconds, 0.0f); });
    }
    player.AllowSkillAdded.Subscribe(this, &HUD::OnSkillAllowed);
}

void HUD::SetAttackIcon(std::string_view sprite) { SpriteExtensions::SetSprite(*_attackIcon, _uiAtlas, sprite); }

void HUD::ClearSkillButtons() {
    for (const SkillBinding& skill : Skills) {
        RechargeableButton& button = *(this->*skill.button);
        // The new parent comes before the position. In a slot, the button would go on following
        // that slot.
        button.SetParent(_gamePadTransform);
        button.SetPosition({skill.parkingX, SkillParkingY, 0.0f});
    }
}

void HUD::OnSkillAllowed(const AllowSkillEventArgs& args) {
    if (args.SkillsCount > 2) return Log::Error("[HUD] Fix me");
    // Searches by the `type` field alone. A skill without a row must throw here, since the end
    // iterator cannot be dereferenced below.
    const auto skill = std::ranges::find(Skills, args.SkillType, &SkillBinding::type);
    if (skill == Skills.end()) throw std::out_of_range("SkillType");
    RechargeableButton& button = *(this->*skill->button);
    // A count of 1 fills the first slot and a count of 2 the second; the zero position then
    // centres the button on its slot's origin.
    button.SetParent(args.SkillsCount == 1 ? _skillButtonSlot1 : _skillButtonSlot2);
    button.SetLocalPosition({});
}

void HUD::OnLevelUpdated(const LevelEventArgs& args) {
    _levelIndicator->SetProgress(args);
    // Plain experience gains only move the indicator. The report and the bonus offer are for a new
    // level.
    if (!args.IsNewLevel) return;
    AnalyticsEvents::BattleLevelUp(args.Level, GameInstance::BattleNumber());
    // Called once per level-up even if the panel is up already, as the panel keeps the queue
    // itself.
    _bonusLevelPanel->Show();
}

void HUD::OnBonusPicked(BonusType bonus) {
    AnalyticsEvents::BattleBoosterChoose(EnumName(bonus), GameInstance::BattleNumber());
    BonusController::Apply(*_gameInstance->Character(), bonus);
}

void HUD::OnBuffUpdated(std::span<const RunningBuff> buffs) {
    // Clearing keeps the string's storage, so rewriting it each frame seldom allocates.
    _buffLines.clear();
    for (const auto& [buff, remaining] : buffs) {
        // The break goes before a line, not after it, so the text has no empty last line.
        if (!_buffLines.empty()) _buffLines += '\n';
        if (buff->IsDeBuff()) _buffLines += "<c=red>";
        _buffLines += buff->Description();
        // A debuff described as "Slow" with 2.5 seconds left reads "<c=red>Slow (2.5 )</c>"; a
        // permanent one has no time.
        if (!buff->IsPermanent()) _buffLines += " (" + FixedText(remaining, 1) + " )";
        if (buff->IsDeBuff()) _buffLines += "</c>";
    }
    _buffsText->SetValue(_buffLines);
}

// Walks the lines on screen, not the rows, so surplus rows are ignored and surplus lines are
// reset. With 5 lines and 3 rows, the lines at index 3 and 4 get `Init`, while a row marked empty
// gets `ClearInfo`.
void HUD::DrawLeaderboard(const Leaderboard& rows) {
    for (std::size_t index = 0; index < _leaderboardElements.size(); ++index) {
        LeaderboardElement& line = *_leaderboardElements[index];
        if (index >= rows.size()) {
            line.Init();
        } else if (const LeaderboardEntry& row = rows[index]; row.IsEmpty) {
            line.ClearInfo();
        } else {
            line.Set(row.Rank, row.Name, row.KillCount, row.IsPlayer);
        }
    }
}

void HUD::UnitOnKilled(const KillEventArgs& kill) {
    _listOfKills->InsertInHead(kill);
    // All deaths are listed, but only the player's leads to an offer.
    if (kill.Victim->IsPlayer()) OfferResurrection(kill.Victim);
}

Task<> HUD::OfferResurrection(Ref<Unit> player) {
    AnalyticsEvents::BattlePlayerDied(GameInstance::BattleNumber());
    // A cancelled source stays cancelled, so a new one is needed after an earlier match was
    // closed.
    _cancellationTokenSource = {};
    co_await Seconds(MourningTime, _cancellationTokenSource.Token());

    BaseMessageBox::CloseAll();  // the exit dialog, even if it is still opening
    // Takes its own reference to the unit and tests it when the action runs, since the unit may be
    // gone by then.
    ViewParam param(GameOverPopup::PositiveActionKey, [player] {
        if (player) player->Resurrect();
    });
    // Declining leads to the statistics, and `ShowStatistics` does nothing if the match has been
    // left meanwhile.
    param.Add(GameOverPopup::NegativeActionKey, [this] { ShowStatistics(); });
    SoundManager::PlaySound(Sounds::Unit::Dead());
    PopupManager::Open<GameOverPopup>(param);
}
