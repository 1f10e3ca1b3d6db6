#pragma once

namespace Ravelmark::Gameplay {

/// The player's totals in one match.
struct PlayerStatistics {
    int Kills = 0;
    float Damage = 0.0f;  // dealt
    int Coins = 0;
    int Xp = 0;  // global experience
};

}  // namespace Ravelmark::Gameplay
