/*
 * Stages kills in the bare yard and checks what they lead to: leaderboard rows, the leader's buff,
 * the player's rewards, the announced phrase and a bot's return. Units stand at fixed spots and
 * are killed directly, so no fight has to be simulated. Score revives its victim, so one unit can
 * be prey again and again, while a plain Kill leaves it dead. Simulated time is run only where a
 * phrase or a return depends on it.
 */
#include "game/gameplay/match/flying_phrase.h"
#include "game/progression/profile/currency_manager.h"
#include "tests/game/gameplay/match_fixture.h"

namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

std::string Rows(const Leaderboard& rows) {
    std::string text;
    for (const LeaderboardEntry& row : rows) {
        text +=
            row.IsEmpty ? "... " : fmt::format("{}.{}:{} ", row.Rank, row.IsPlayer ? "you" : row.Name, row.KillCount);
    }
    return text;
}

class KillsTest : public MatchTest {
protected:
    /// The victim is back on its feet at once.
    static void Score(Ref<Unit> killer, Ref<Unit> victim) {
        Kill(killer, victim);
        victim->SetHealth(Health(100));
    }

    static bool Leads(Ref<Unit> unit) { return Manager().Contains(*unit, Buffs::Leader); }

    static std::string ShownPhrase() {
        const auto phrase = Scenes::FindFirst<FlyingPhrase>();
        return phrase ? phrase->GetObject().GetComponentInChildren<Quorvane::UI::Text>()->Value() : "";
    }
};

TEST_F(KillsTest, TheLeaderboardShowsTheTopThreeAndThePlayer) {
    const auto boards = Record(match->KillersChanged);
    const auto ann = Dummy({2, 0, 0}, "Ann");
    EXPECT_EQ(Rows(boards->back()), "1.you:0 2.ANN:0 ");
    const auto bob = Dummy({4, 0, 0}, "Bob"), cid = Dummy({6, 0, 0}, "Cid"), zoe = Dummy({8, 0, 0}, "Zoë");
    // Ties keep the order of joining. The player is already among the top three, so no further row
    // is added for the other two units.
    EXPECT_EQ(Rows(boards->back()), "1.you:0 2.ANN:0 3.BOB:0 ");

    for (const auto& killer : {zoe, zoe, cid, bob}) Score(killer, ann);
    EXPECT_EQ(Rows(boards->back()), "1.ZOË:2 2.BOB:1 3.CID:1 4.you:0 ");
    // Ann and Bob now tie with Cid at one kill, and both joined before him, so Cid drops to
    // fourth. He is left out, and the gap row stands in his place before the player's fifth.
    Score(ann, bob);
    EXPECT_EQ(Rows(boards->back()), "1.ZOË:2 2.ANN:1 3.BOB:1 ... 5.you:0 ");
}

TEST_F(KillsTest, TheBoostGoesToWhoeverOvertakesOrOutlivesTheLeader) {
    const auto ann = Dummy({2, 0, 0}), bob = Dummy({4, 0, 0}), prey = Dummy({6, 0, 0});
    Score(ann, prey);
    Score(bob, prey);
    EXPECT_TRUE(Leads(ann) && !Leads(bob)) << "a tie changes nothing";
    Score(bob, prey);
    EXPECT_TRUE(Leads(bob) && !Leads(ann));
    EXPECT_TRUE(bob->GetTransform().Find("Crown")->GetObject().IsActive());

    // Bob stays dead here, so his two kills no longer hold the lead. Ann and prey have one each,
    // and Ann joined earlier.
    Kill(prey, bob);
    EXPECT_TRUE(Leads(ann) && !Leads(bob) && !Leads(prey)) << "of the living, the earliest with the most kills";
    EXPECT_FALSE(bob->GetTransform().Find("Crown")->GetObject().IsActive());
}

TEST_F(KillsTest, ThePlayerIsRewardedEvenForAKillThatComesTooLateToCount) {
    const auto prey = Dummy({2, 0, 0});
    const int coins = CurrencyManager::Coins();
    Score(player, prey);
    // The player dies with nobody credited, and the next kill comes while he is dead: it pays 40
    // Xp and enters his statistics, but KillsOf stays at 1.
    Kill(nullptr, player);
    Score(player, prey);

    const PlayerStatistics& statistics = match->GetPlayerController().Statistics();
    EXPECT_EQ(statistics.Kills, 2);
    EXPECT_EQ(statistics.Xp, 20 + 40) << "by the level that each kill reached";
    EXPECT_EQ(Meta::GlobalLevel::Experience(), 60);
    EXPECT_NEAR(statistics.Coins, 44, 4);
    EXPECT_EQ(CurrencyManager::Coins() - coins, statistics.Coins);
    EXPECT_EQ(match->KillsOf(player), 1);
}

TEST_F(KillsTest, TheAnnouncerKnowsFirstBloodSeriesAndCommonKills) {
    const auto prey = Dummy({2, 0, 0}), rival = Dummy({4, 0, 0});
    const auto isSeries = ContainsRegex("(DOUBLE|TRIPLE|QUADRA|PENTA) KILL");
    Score(rival, prey);
    EXPECT_EQ(ShownPhrase(), "");
    Score(player, prey);
    engine.Run(1.2s);
    Score(player, prey);
    EXPECT_EQ(ShownPhrase(), "<q=drop-of-blood>FIRST BLOOD<q=drop-of-blood>") << "one at a time";

    // By the next kill the second one is 5.5 s old and the first 6.7 s, while the later wait of
    // 6.1 s ends a series. This series must therefore be timed from the second kill.
    engine.Run(5.5s);
    EXPECT_EQ(ShownPhrase(), "");
    Score(player, prey);
    EXPECT_THAT(ShownPhrase(), isSeries) << "the dropped phrase's kill restarted the timer";
    engine.Run(6.1s);
    Score(player, prey);
    EXPECT_THAT(ShownPhrase(), testing::AllOf(HasSubstr("<q="), Not(isSeries)));
}

TEST_F(KillsTest, ADeadBotReturnsAsSomeoneNewFarFromThePlayerOrNotAtAll) {
    const auto yard = Scenes::FindFirst<BoxCollider>()->GetTransform().Parent();
    const auto spawner = Scenes::FindFirst<SpawnController>();
    spawner->SetPoints({yard->Find("NearPoint"), yard->Find("FarPoint")});
    spawner->Init(*match);
    engine.Run(0.25s);
    const std::vector<Ref<Unit>> units = Scenes::FindAll<Unit>();
    ASSERT_EQ(units.size(), 3u);
    const Ref<Unit> bot = units[1];
    const std::string name = bot->Name();
    EXPECT_THAT(name, testing::MatchesRegex("[A-Z]{6,8}"));

    Score(bot, player);
    Kill(player, bot);
    engine.Run(4.45s);
    EXPECT_EQ(HealthOf(bot), 0);
    ASSERT_TRUE(engine.RunUntil([&] { return bot->GetHealth().IsFull(); }, 0.1s));
    EXPECT_LT(Length(bot->Position() - Vector3(16, 0, -16)), 0.2f);
    EXPECT_NE(bot->Name(), name);
    EXPECT_EQ(match->KillsOf(bot), 1);

    player->GetTransform().SetPosition({3, 0, -6});
    // With the near point as the only choice, the bot is still dead after 8 s, although the first
    // time it was back after about 4.5 s.
    spawner->SetPoints({yard->Find("NearPoint")});
    Kill(player, bot);
    engine.Run(8s);
    EXPECT_EQ(HealthOf(bot), 0);
}

}  // namespace
