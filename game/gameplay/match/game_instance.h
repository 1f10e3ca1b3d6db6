#pragma once

#include "game/gameplay/buffs/buff_manager.h"
#include "game/gameplay/input/player_controller.h"
#include "game/gameplay/match/leaderboard.h"
#include "game/gameplay/match/phrase_controller.h"
#include "game/gameplay/units/unit.h"
#include "platform/containers/ordered_map.h"

class SpawnController;

namespace Ravelmark::Gameplay {

/// The root of one match, which lasts as long as its arena. It turns kills into experience, rewards, the leaderboard
/// and the leader's boost.
class GameInstance final : public Platform::Component {
public:
    Platform::Event<const Leaderboard&> KillersChanged;

    static void Describe(Platform::Fields<GameInstance>& fields);

    /// Of the running match; empty outside one.
    static Platform::Ref<BuffManager> GetBuffManager() { return *_runningBuffManager; }
    /// Matches started since launch.
    static int BattleNumber() { return *_battleNumber; }

    /// The player's unit.
    const Platform::Ref<Unit>& Character() const { return _character; }
    PlayerController& GetPlayerController() const { return *_playerController; }
    PhraseController& GetPhraseController() const { return *_phraseController; }

    /// Enters the unit in the kill table, unless it is there.
    void RegisterUnit(Unit& unit);
    int KillsOf(const Platform::Ref<Unit>& unit) const;
    Leaderboard GetLeaderboard() const;

    void UnitOnKilled(const KillEventArgs& args);

private:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;

    void RewardPlayer();
    void AnnounceLeaderboard() const;
    void SetLeader(const Platform::Ref<Unit>& unit);
    Platform::Ref<Unit> BestLivingUnit() const;

    static inline Platform::Global<Platform::Ref<BuffManager>> _runningBuffManager;
    static inline Platform::Global<int> _battleNumber;

    Platform::Ref<SpawnController> _spawnController;
    Platform::Ref<Unit> _character;

    std::unique_ptr<PlayerController> _playerController;
    std::unique_ptr<PhraseController> _phraseController;
    std::unique_ptr<BuffManager> _buffManager;
    Platform::OrderedMap<Platform::Ref<Unit>, int> _killers;
    Platform::Ref<Unit> _leaderUnit;
};

}  // namespace Ravelmark::Gameplay
