/*
 * Tests what bots see, choose and do, from a single task up to whole matches. `BotDoing` builds a
 * bot around a small behaviour tree, so a test can tell from its movement or skills whether one
 * task succeeded. Other tests set complete bots against a player who stands still or fights back.
 * The soak test runs real arenas for several seeds and watches that bots keep moving, stay on
 * connected floor and go on killing. Skills have to be allowed before a bot can use them, and
 * sensors need a few frames to notice a change.
 */
#include "game/gameplay/bots/near_sensor.h"
#include "game/gameplay/bots/random_value.h"
#include "game/gameplay/level/pick_up.h"
#include "game/gameplay/level/pools.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/navigation.h"
#include "tests/game/gameplay/match_fixture.h"

namespace {

class BotsTest : public MatchTest {
protected:
    /// A bot that runs only these tasks, over and over.
    Ref<Unit> BotDoing(Vector3 position, std::string_view tasks) {
        const std::string tree = fmt::format("Trial{}", ++_trees);  // a tree in use stays loaded as it was
        engine.WriteAsset(
            tree + ".json",
            fmt::format(
                R"({{"variables": ["CanFindTarget", "CanPursueTarget", "SharedTarget", "AttackOffsetError", "NeedsPickUp"],
            "root": {{"task": "Sequence", "children": [{{"task": "Init"}}, {{"task": "FindTarget"}}, {}]}}}})",
                tasks));
        // The bot is the usual one with only its tree replaced.
        engine.WriteAsset(
            tree + "Bot.json",
            fmt::format(R"({{"from": "Units/Bot", "components": [{{"type": "BehaviourTree", "tree": "{}"}}]}})", tree));
        return Dummy(position, "Bot", tree + "Bot");
    }

private:
    int _trees = 0;
};

TEST_F(BotsTest, ARandomValueHoldsUntilItIsToldToChange) {
    RandomValue value(0.0f, 50.0f, 100.0f);
    // The text shows the range and then the value held. The starting value of 100 is kept although
    // it lies outside the range.
    EXPECT_EQ(value.ToString(), "(0; 50) 100");
    value.Next();
    // `Next` only drops the old value. The new one is rolled when first asked for, and then stays.
    EXPECT_EQ(value.ToString(), "(0; 50) ");
    const float rolled = value.Value();
    EXPECT_LE(rolled, 50.0f);
    EXPECT_EQ(value.Value(), rolled);
}

TEST_F(BotsTest, TheSensorKnowsTheNearestLivingUnitInSight) {
    const auto bot = BotDoing({10, 0, 0}, R"({"task": "CanAttack"})");
    // These stand 1.5 and 2.5 units away.
    const auto near = Dummy({11.5f, 0, 0}), farther = Dummy({10, 0, 2.5f});
    engine.Step(3);
    NearSensor& sensor = *bot->GetNearSensor();
    EXPECT_EQ(sensor.Nearby(), near);

    Kill(nullptr, near);
    // Brought back to life 20 units off, it is alive but out of sight, so the sensor has to settle
    // on the other one.
    near->GetTransform().SetPosition({-10, 0, 0});
    near->Resurrect();
    engine.Step(3);
    EXPECT_EQ(sensor.Nearby(), farther);
    // Now 9 units away, which is out of sight as well.
    farther->GetTransform().SetPosition({10, 0, 9});
    engine.Step(3);
    EXPECT_FALSE(sensor.HasTarget());
}

TEST_F(BotsTest, ABotKeepsADeadTargetUntilItIsOutOfReach) {
    // The dash comes after `HasTarget`, so a dash in progress shows that the bot has a target it
    // may act on.
    const auto bot = BotDoing({10, 0, 0}, R"({"task": "HasTarget"}, {"task": "UseDashSkillTest"})");
    const auto first = Dummy({11.5f, 0, 0});
    Dummy({10, 0, 2.5f});
    engine.Step();
    // Widened so that both units are within sight and only the rule about dead targets decides.
    bot->GetNearSensor()->SetRadius(8.0f);
    engine.Step(3);

    Kill(nullptr, first);
    bot->AllowSkill(SkillType::Dash);
    engine.Step(3);
    EXPECT_FALSE(bot->IsDashSkillActive()) << "its target is dead, and no other is taken while it lies near";

    // Twenty units away it is outside the radius of 8, which frees the bot to take the living one.
    first->GetTransform().SetPosition({30, 0, 0});
    engine.Step(3);
    EXPECT_TRUE(bot->IsDashSkillActive()) << "the nearest living unit in sight";
}

TEST_F(BotsTest, ABotFleesFromItsTarget) {
    const auto bot = BotDoing({2, 0, 0}, R"({"task": "HasTarget"}, {"task": "Flee", "arriveDistance": 1})");
    engine.Run(2s);
    // Starting at x = 2, it has to gain more than 6 units in two seconds while keeping almost to
    // its line.
    EXPECT_GT(bot->Position().x, 8.0f);
    EXPECT_NEAR(bot->Position().z, 0.0f, 0.5f);
}

TEST_F(BotsTest, OfTheWaysToWalkOnlyTheOneToAPickUpGoesOnWhileTheBotDashes) {
    struct Case {
        std::string_view task;
        bool goesOn;
    };
    float z = -15.0f;  // each case in its own part of the yard, out of the others' sight
    // The cases lie at z = -15, -3 and 9. The 12 units between them are more than the sight radius
    // of 8.
    for (const auto& [task, goesOn] : {Case{"SeekPickUp", true}, Case{"Wander", false}, Case{"Pursue", false}}) {
        SCOPED_TRACE(task);
        const Vector3 start(10, 0, z), elsewhere = start + Vector3(0, 0, 5);
        // The pick-up is 6 units to one side and the target 6 units to the other, so the direction
        // of the walk tells which one the bot is after.
        Quorvane::ObjectPool::PickUps::Get<PickUp>(PickUpType::SpeedUp, start + Vector3(6, 0.5f, 0));
        Dummy(start - Vector3(6, 0, 0));
        // A way that fails falls back to the gravity pull, once that is unlocked.
        const std::string tasks = fmt::format(
            R"({{"task": "Selector", "children": [{{"task": "{}"}}, {{"task": "UseGravitySkillTest"}}]}})", task);
        Ref<Unit> bot;
        // Whether a bot wants the pick-up is left to chance, so up to ten are tried. After a last
        // failure `bot` is empty and the assertion below reports it.
        for (int tries = 0; tries < 10 && !bot; ++tries) {
            bot = BotDoing(start, tasks);
            engine.Step();
            bot->GetNearSensor()->SetRadius(8.0f);
            // The first destination lies along z only, so a gain in x can come only from the task.
            bot->NavigationAgent()->SetDestination(elsewhere);
            engine.Run(0.3s);
            // Only a bot with the appetite for it turns towards the pick-up.
            if (task != "SeekPickUp" || bot->Position().x > start.x + 0.5f) break;
            // The step lets the rejected bot go before another is put in the same place.
            Destroy(&bot->GetObject());
            engine.Step();
            bot = {};
        }
        ASSERT_TRUE(bot) << "no bot wanted the pick-up";

        // A dash switches the brain off, but a knock-back that ends during the dash switches it on again.
        bot->AllowSkill(SkillType::Dash);
        // Unlocked only now, so that the fallback could not fire during the approach. From here
        // the gravity pull means that the walking task has failed.
        bot->AllowSkill(SkillType::Gravity);
        bot->ActiveDashSkill();
        bot->EnableBrain(false);
        bot->NavigationAgent()->SetDestination(elsewhere);
        engine.Step();
        // If the dash were over by now, the next check would say nothing about walking during one.
        ASSERT_TRUE(bot->DashIsUsed());
        EXPECT_EQ(bot->IsGravitySkillActive(), !goesOn);
        z += 12.0f;
    }
}

TEST_F(BotsTest, ATimerPacesASkillThatWaitsForItsCooldown) {
    const auto bot = BotDoing({10, 0, -10}, R"({"task": "Timer", "Value": 1}, {"task": "UseDashSkillTest"})");
    bot->AllowSkill(SkillType::Dash);
    // The timer is set to 1 s, so at 0.9 s the skill is allowed but still held back.
    engine.Run(0.9s);
    EXPECT_FALSE(bot->IsDashSkillActive());
    engine.Run(5s);
    // It started at z = -10; a single dash carries it about 6 units, with 2 to spare either way.
    EXPECT_NEAR(bot->Position().z, -4.0f, 2.0f) << "one dash, after which its agent has it again";
    EXPECT_TRUE(bot->IsBrainActive());
}

TEST_F(BotsTest, ABotHuntsDownAPlayerWhoOnlyStands) {
    const auto bot = Bot({0, 0, -2.5f});
    engine.Step();
    bot->GetNearSensor()->SetRadius(8.0f);  // a short-sighted bot may lose its target when it gives ground
    // The player neither moves nor strikes, so the bot has to find, approach and kill without
    // being provoked.
    EXPECT_TRUE(engine.RunUntil([&] { return player->GetHealth().IsDead(); }, 40s));
    EXPECT_EQ(match->KillsOf(bot), 1);
}

TEST_F(BotsTest, APlayerWhoChasesAndStrikesWinsMostDuels) {
    constexpr int Duels = 20;
    int wins = 0;
    for (int duel = 0; duel < Duels; ++duel) {
        player->GetTransform().SetPosition({});
        // The player is placed and given its data anew, so that one duel does not carry over into
        // the next.
        player->SetUnitData(Elf("Player"), *match);
        const auto bot = Bot({0, 0, 2.8f});
        // A beginner: looks up three times a second.
        for (int glance = 0; glance < 150 && HealthOf(bot) > 0 && HealthOf(player) > 0; ++glance) {
            const Vector3 gap = bot->Position() - player->Position();
            // The player closes in until 1.6 units away and strikes from 2.6, so between the two
            // it does both.
            player->SetMovementVector(Length(gap) > 1.6f ? Vector2(gap.x, gap.z) : Vector2());
            if (Length(gap) < 2.6f) player->SetAttack();
            engine.Step(20);
        }
        // A duel that runs out of time with the bot alive is not a win. More than half of 20 means
        // at least 11.
        wins += HealthOf(bot) == 0;
        Destroy(&bot->GetObject());
        engine.Run(1.5s);
    }
    EXPECT_GT(wins, Duels / 2);
}

/// Ten minutes of a real arena, with the player's hero out of the fight.
class SoakTest : public GameplayTest, public testing::WithParamInterface<std::string> {
protected:
    void Soak(int seed);

    // Shared by all calls of `Soak` in one test, so the skills seen add up over the seeds.
    std::set<SkillType> fired;
};

// Runs one match with the given seed. A failed `ASSERT` leaves only this function, so the test
// still goes on to the next seed.
void SoakTest::Soak(int seed) {
    SCOPED_TRACE(fmt::format("seed {}", seed));
    // The seed has to be set before the launch to govern the whole match.
    engine.options.seed = seed;
    Launch();
    engine.Load(GetParam());
    engine.Run(1s);
    const Ref<Unit> player = Scenes::FindFirst<GameInstance>()->Character();
    // Kept as the reference point for the floor: a bot is in bounds while its place is connected
    // to this one.
    const Vector3 start = player->Position();
    player->TakeDamage(Damage(1e4f), false);

    // `anchor` is where the bot last counted as moving, and `lastSeenBusy` is when.
    struct Watch {
        Ref<Unit> bot;
        Vector3 anchor;
        double lastSeenBusy;
    };
    std::vector<Watch> watches;
    int kills = 0;
    // The handlers refer to `kills`, a local of this function, so they are tied to an object that
    // lives no longer than it does.
    Object listener;
    Unit::Killed->Subscribe(&listener, [&](const KillEventArgs&) { ++kills; });
    for (const Ref<Unit>& bot : Scenes::FindAll<Unit>()) {
        if (bot == player) continue;
        watches.push_back({bot, bot->Position(), Time::Now()});
        bot->DashActivated.Subscribe(&listener, [&] { fired.insert(SkillType::Dash); });
        bot->GravityActivated.Subscribe(&listener, [&] { fired.insert(SkillType::Gravity); });
        bot->PowerAttackActivated.Subscribe(&listener, [&] { fired.insert(SkillType::PowerAttack); });
        bot->SuffocationActivated.Subscribe(&listener, [&] { fired.insert(SkillType::SuffocatingFog); });
        bot->WhirlwindActivated.Subscribe(&listener, [&] { fired.insert(SkillType::Whirlwind); });
    }
    ASSERT_EQ(watches.size(), 11u);

    for (int minute = 0; minute < 10; ++minute) {
        kills = 0;
        // 240 looks of 15 steps are 3600 steps, a minute at 60 steps a second; each bot is looked
        // at four times a second.
        for (int look = 0; look < 240; ++look) {
            engine.Step(15);
            for (auto& [bot, anchor, lastSeenBusy] : watches) {
                const Vector3 place = bot->Position();
                // The clock is reset only by a move of more than 1 unit from the anchor, so a bot
                // trembling on the spot still counts as stuck after 10 s. A dead bot cannot be
                // stuck, so its clock is reset as well.
                if (bot->GetHealth().IsDead() || Length(place - anchor) > 1.0f) {
                    anchor = place;
                    lastSeenBusy = Time::Now();
                }
                if (bot->GetHealth().IsDead()) continue;
                const std::optional<Vector3> floor = Navigation::SamplePosition(place, 1.0f);
                const std::string where =
                    fmt::format("at ({}, {}, {}) after {} s", place.x, place.y, place.z, Time::Now());
                // A place is good when it is at floor height, has navigable floor within 1 unit,
                // and that floor is connected to the player's start. The last part catches a bot
                // on an island it could not walk back from.
                ASSERT_TRUE(std::abs(place.y) < 0.01f && floor && Navigation::AreConnected(*floor, start))
                    << "astray " << where;
                ASSERT_LT(Time::Now() - lastSeenBusy, 10.0) << "stuck " << where;
            }
        }
        EXPECT_GE(kills, 5) << "in minute " << minute;
    }
    // One bot at the highest level is enough to show that levels can be gained to the end within
    // ten minutes.
    EXPECT_TRUE(std::ranges::any_of(watches, [](const Watch& watch) { return watch.bot->GetLevel().IsLevelMax(); }));
}

TEST_P(SoakTest, BotsFightGrowAndKeepToTheArena) {
    for (const int seed : {1, 2, 3}) Soak(seed);
    // All five skills must have been used over the three seeds together, not in each match.
    EXPECT_EQ(fired.size(), 5u);
}

// The arena's name becomes the end of the test's name, so it may contain only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Arenas, SoakTest, testing::Values("Dungeon", "Coliseum"),
                         [](const auto& each) { return each.param; });

}  // namespace
