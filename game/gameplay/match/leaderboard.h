#pragma once

#include <string>
#include <vector>

#include "platform/core/object.h"

namespace Ravelmark::Gameplay {

class Unit;

/// A row of the leaderboard.
struct LeaderboardEntry {
    /// Without a unit: the separator between the top three and the player.
    LeaderboardEntry(const Platform::Ref<Unit>& unit, int killCount, bool isPlayer);
    LeaderboardEntry(const LeaderboardEntry& entry, int rank) : LeaderboardEntry(entry) { Rank = rank; }

    void SetRank(int rank) { Rank = rank; }
    std::string ToString() const;

    std::string Name;
    int Rank = 0;  // from 1; 0 for the separator
    int KillCount = 0;
    bool IsPlayer = false;
    bool IsEmpty = true;
};

using Leaderboard = std::vector<LeaderboardEntry>;

/// Ranks the entries by kills, equals in the order given, and keeps the top three and the player.
Leaderboard RankTopAndPlayer(Leaderboard entries);

}  // namespace Ravelmark::Gameplay
