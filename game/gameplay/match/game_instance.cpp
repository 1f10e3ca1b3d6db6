/*
 * Runs a match from wake to destruction. OnWake builds the player, phrase and buff controllers and
 * subscribes to kills; OnStart starts the bots and reports the battle. From then on each kill
 * passes through UnitOnKilled, which updates experience, the player's rewards, the kill table and
 * the leader in that order. The leader is the one unit to which this class gives the Leader buff,
 * and SetLeader keeps the two in step.
 */
#include "game/gameplay/match/game_instance.h"

#include "game/gameplay/buffs/buffs.h"
#include "game/gameplay/match/battle_mode.h"
#include "game/gameplay/match/spawn_controller.h"
#include "game/progression/catalogue/analytics_events.h"
#include "game/progression/profile/currency_manager.h"
#include "game/progression/profile/global_level.h"
#include "platform/input/haptics.h"

namespace Ravelmark::Gameplay {

using namespace Platform;

namespace {

constexpr int FewestCoinsPerKill = 20;
// Included in the draw: RewardPlayer adds one because the upper bound of Random::Range is left
// out, so a kill pays 20 to 24 coins.
constexpr int MostCoinsPerKill = 24;

}  // namespace

void GameInstance::Describe(Fields<GameInstance>& fields) {
    fields.Required("_character", &GameInstance::_character);
    fields.Optional("_spawnController", &GameInstance::_spawnController);
}

void GameInstance::OnWake() {
    _character->SetIsPlayer(true);
    _playerController = std::make_unique<PlayerController>(*this);
    _playerController->SetCharacter(_character);
    _playerController->Enable();

    _phraseController = std::make_unique<PhraseController>();
    _phraseController->Init(*this, GetTransform());

    // Also published through a global reference, so that a pick-up can reach it without knowing
    // the match.
    _buffManager = std::make_unique<BuffManager>(*this);
    *_runningBuffManager = _buffManager.get();
    Unit::Killed->Subscribe(this, &GameInstance::UnitOnKilled);
}

void GameInstance::OnStart() {
    // The field is optional: an arena without a spawn controller still runs its match, with only a
    // warning.
    if (_spawnController) {
        _spawnController->Init(*this);
    } else {
        Log::Warning("SpawnController not found!");
    }
    // Counted before the event is sent, so that the event carries this match's own number.
    ++*_battleNumber;
    AnalyticsEvents::BattleStarted(EnumName(*CurrentBattleMode), Scenes::Active().Name(), BattleNumber());
}

void GameInstance::OnDestroy() {
    // Comes before the controllers go, since a later kill would otherwise reach SetLeader without
    // a buff manager.
    Unit::Killed->Unsubscribe(this);
    _buffManager.reset();
    if (_playerController) _playerController->Dispose();
    if (_phraseController) _phraseController->Dispose();
}

void GameInstance::RegisterUnit(Unit& unit) {
    // A second registration keeps the kills counted so far and announces nothing.
    if (_killers.TryAdd(&unit, 0)) AnnounceLeaderboard();
}

int GameInstance::KillsOf(const Ref<Unit>& unit) const {
    const int* kills = _killers.Find(unit);
    return kills ? *kills : 0;
}

Leaderboard GameInstance::GetLeaderboard() const {
    Leaderboard entries;
    entries.reserve(_killers.size());
    // The order of the map matters: RankTopAndPlayer uses it to rank units with equal kills.
    for (const auto& [unit, kills] : _killers) entries.emplace_back(unit, kills, unit == _character);
    return RankTopAndPlayer(std::move(entries));
}

void GameInstance::AnnounceLeaderboard() const {
    // The ranking is built only if someone listens.
    if (KillersChanged.HasListeners()) KillersChanged.Raise(GetLeaderboard());
}

void GameInstance::UnitOnKilled(const KillEventArgs& args) {
    const Ref<Unit>& killer = args.Killer;
    killer->GetLevel().SetExperience(killer->GetLevel().Experience() + 1);
    if (killer == _character) RewardPlayer();
    // A killer that has died too keeps the experience and any reward, but the kill does not enter
    // the table.
    if (killer->GetHealth().IsDead()) return;

    // Takes the buff from the dead leader first; the empty place is then filled below, after the
    // new kill has been counted.
    if (args.Victim == _leaderUnit) SetLeader(nullptr);
    ++_killers[killer];
    AnnounceLeaderboard();

    if (!_leaderUnit) {
        SetLeader(BestLivingUnit());
    } else if (KillsOf(killer) > KillsOf(_leaderUnit)) {
        // Only strictly more kills take the lead: at 3 against 3 the leader stays, at 4 against 3
        // the killer replaces it. A leader who kills is compared with itself and so keeps the buff
        // untouched.
        SetLeader(killer);
    }
}

void GameInstance::RewardPlayer() {
    // The match level already includes this kill, because UnitOnKilled adds the experience first.
    const int experience = Meta::GlobalLevel::OnBattleXpGained(_character->GetLevel().Value());
    const int coins = Random::Range(FewestCoinsPerKill, MostCoinsPerKill + 1);
    CurrencyManager::AddCoins(coins);

    PlayerStatistics& statistics = _playerController->Statistics();
    ++statistics.Kills;
    statistics.Coins += coins;
    statistics.Xp += experience;
    Haptics::Pulse(Haptics::Impact::Heavy);
    AnalyticsEvents::BattleEnemyKilled(statistics.Kills, BattleNumber());
}

void GameInstance::SetLeader(const Ref<Unit>& unit) {
    // The old leader loses the buff before the new one gets it; a null unit leaves the match
    // without a leader.
    if (_leaderUnit) _buffManager->Release(*_leaderUnit, Buffs::Leader);
    _leaderUnit = unit;
    if (_leaderUnit) _buffManager->Receive(*_leaderUnit, Buffs::Leader);
}

Ref<Unit> GameInstance::BestLivingUnit() const {
    Ref<Unit> best;
    // Below zero, so that a living unit without kills can still lead. Between equals the first in
    // the map wins, as a later one must have more.
    int mostKills = -1;
    for (const auto& [unit, kills] : _killers) {
        if (!unit || unit->GetHealth().IsDead() || kills <= mostKills) continue;
        best = unit;
        mostKills = kills;
    }
    return best;
}

}  // namespace Ravelmark::Gameplay
