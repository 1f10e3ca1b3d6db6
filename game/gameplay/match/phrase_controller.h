#pragma once

#include "game/gameplay/match/timer.h"

namespace Ravelmark::Gameplay {

struct KillEventArgs;

enum class AttackType { FirstKill, KillSeries, CommonKill };

/// The announcer, who flies a phrase over the arena for the player's kills.
class PhraseController final : public Platform::Object {
public:
    /// The longest gap within a series.
    static constexpr std::chrono::seconds TimeBetweenKills{5};

    void Init(Platform::Component& routineHost, Platform::Transform& parent);
    void Dispose();

    /// Dropped while another phrase is on screen.
    void Show(AttackType kind);

private:
    void UnitOnKilled(const KillEventArgs& args);

    Platform::Ref<Platform::Transform> _parent;
    std::optional<Timer> _timer;  // since the player's last kill
    bool _isFirstKill = false;    // has been announced
    bool _isDisplayed = false;
};

}  // namespace Ravelmark::Gameplay
