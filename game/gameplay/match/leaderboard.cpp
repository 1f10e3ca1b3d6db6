/*
 * Turns the kill table into the few rows to be shown: all entries are sorted and ranked, then cut
 * to the top three, with the player's row added if it lies below them.
 */
#include "game/gameplay/match/leaderboard.h"

#include "game/gameplay/units/unit.h"

namespace Ravelmark::Gameplay {
namespace {

constexpr int TopRows = 3;

}  // namespace

LeaderboardEntry::LeaderboardEntry(const Platform::Ref<Unit>& unit, int killCount, bool isPlayer) {
    if (!unit) return;
    Name = unit->Name();
    KillCount = killCount;
    IsPlayer = isPlayer;
    IsEmpty = false;
}

std::string LeaderboardEntry::ToString() const { return fmt::format("{}: {}", Name, KillCount); }

Leaderboard RankTopAndPlayer(Leaderboard entries) {
    const auto rankInOrder = [&] {
        for (int rank = 0; LeaderboardEntry & entry : entries) entry.SetRank(++rank);
    };
    // Numbers the entries as given, which serves as the tie-breaker in the sort, since
    // std::ranges::sort does not keep the order of equals.
    rankInOrder();
    std::ranges::sort(entries, {},
                      [](const LeaderboardEntry& entry) { return std::pair(-entry.KillCount, entry.Rank); });
    // Replaces those numbers with the final ranks.
    rankInOrder();
    if (std::ssize(entries) <= TopRows) return entries;

    Leaderboard rows(entries.begin(), entries.begin() + TopRows);
    const auto player = std::ranges::find_if(entries, &LeaderboardEntry::IsPlayer);
    const auto rowsAbovePlayer = player - entries.begin();
    // A player ranked 4th follows the third row directly; one ranked 6th has 5 rows above, so a
    // separator comes between.
    if (rowsAbovePlayer > TopRows) rows.emplace_back(nullptr, 0, false);
    if (rowsAbovePlayer >= TopRows && player != entries.end()) rows.push_back(*player);
    return rows;
}

}  // namespace Ravelmark::Gameplay
