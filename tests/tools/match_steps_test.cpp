/*
 * Plays whole matches by script and reads the driver's printed lines back as data, to check where
 * units start and that a seed decides the outcome.
 */
#include <gtest/gtest.h>

#include "platform/resources/fields.h"
#include "tests/support/drive.h"

namespace {

using namespace Platform;

TEST(MatchStepsTest, BotsAreSpreadOverTheFloorWithinTheWalls) {
    const auto units = Play("wait 0.25\nunits\n", {"--scene", "Coliseum", "--bots", "40"}).Lines("unit ");
    // Forty bots and the player.
    ASSERT_EQ(units.size(), 41u);

    std::vector<Vector3> taken;
    for (const std::string& line : units) {
        const Data unit = Data::Parse(line);
        const auto position = ValueFrom<Vector3>(unit["position"]);
        EXPECT_TRUE(unit["in_arena"].AsBool() && Length(position) < 22.0f) << line;
        // `taken` is empty for the first line alone, so the player must come first and be the only
        // one.
        EXPECT_EQ(unit["player"].AsBool(), taken.empty());
        // Comparing with the earlier units is enough to cover every pair, 41 * 40 / 2 = 820 of
        // them.
        for (const Vector3& other : taken) EXPECT_GT(Length(position - other), 2.0f) << line;
        taken.push_back(position);
    }
}

TEST(MatchStepsTest, OneSeedGivesOneMatch) {
    const auto hashOf = [](const char* seed) {
        const auto stats = Play("key w down\nwait 60\nstats\n", {"--scene", "Dungeon", "--seed", seed}).Lines("stats ");
        return Data::Parse(stats.at(0))["hash"].AsString();
    };
    const std::string first = hashOf("7");
    // Seed 8 is played between the two matches with seed 7, so the repeat does not simply follow
    // its twin.
    EXPECT_NE(hashOf("8"), first);
    EXPECT_EQ(hashOf("7"), first);
}

}  // namespace
