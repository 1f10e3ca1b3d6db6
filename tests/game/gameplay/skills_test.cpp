/*
 * Fires the hero's five skills and checks when each takes effect, whom it reaches and how much it
 * hurts. A skill has to be allowed before activating it does anything. The tests place dummies
 * inside and outside the reach, then stop the simulated time shortly before or after the expected
 * moment. Health tells the strength of a hit: with a weapon damage of 20 against 100 health, 80 is
 * one plain hit, 90 half of one and 60 a double one.
 */
#include "game/gameplay/units/suffocating_fog.h"
#include "platform/input/key.h"
#include "tests/game/gameplay/match_fixture.h"

namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using SkillsTest = MatchTest;

TEST_F(SkillsTest, EachKeyFiresItsSkillOnceUnlockedAndAgainAfterTheCooldown) {
    struct Skill {
        SkillType type;
        Key key;
        Event<>& activated;
        Event<float>& cooldown;
        // Time from the firing to the event that starts the cooldown.
        double seconds;
    };
    const Skill skills[] = {
        {SkillType::Dash, Key::LeftShift, player->DashActivated, player->DashActiveCooldown, 0.15},
        {SkillType::Gravity, Key::G, player->GravityActivated, player->GravityActiveCooldown, 1.5},
        {SkillType::PowerAttack, Key::F, player->PowerAttackActivated, player->PowerAttackActiveCooldown, 0.75},
        {SkillType::SuffocatingFog, Key::Q, player->SuffocationActivated, player->SuffocationActiveCooldown, 5.0},
        {SkillType::Whirlwind, Key::R, player->WhirlwindActivated, player->WhirlwindActiveCooldown, 3.0},
    };
    const auto unlocks = Record(player->AllowSkillAdded);
    for (const Skill& skill : skills) {
        SCOPED_TRACE(EnumName(skill.type));
        // The subscription is not removed when the iteration ends, so the lambda shares ownership
        // of the list instead of referring to a local.
        const auto firings = std::make_shared<std::vector<double>>();
        skill.activated.Subscribe([firings] { firings->push_back(Time::Now()); });
        const auto cooldowns = Record(skill.cooldown);
        const auto press = [&] {
            Devices::KeyDown(skill.key);
            Devices::KeyUp(skill.key);
            engine.Step(2);
        };

        press();
        EXPECT_THAT(*firings, IsEmpty());
        player->AllowSkill(skill.type);
        // The repeated call must raise no second event, or the final count of five unlocks would
        // be ten.
        player->AllowSkill(skill.type);
        press();
        ASSERT_TRUE(engine.RunUntil([&] { return !cooldowns->empty(); }));
        EXPECT_THAT(*firings, ElementsAre(DoubleNear(Time::Now() - skill.seconds, 0.03)));
        EXPECT_THAT(*cooldowns, ElementsAre(30.0f));

        // The 30 s run from the cooldown event, not from the firing: a press after 29.8 s is
        // refused, one after about 30.1 s works.
        engine.Run(29.8s);
        press();
        EXPECT_THAT(*firings, SizeIs(1));
        engine.Run(0.3s);
        press();
        EXPECT_THAT(*firings, SizeIs(2));
        // Lets the second firing end before the next skill is tried; the longest takes 5 s.
        engine.Run(6s);
    }
    ASSERT_THAT(*unlocks, SizeIs(5));
    EXPECT_EQ(unlocks->back().SkillsCount, 5);
}

TEST_F(SkillsTest, ADashHitsWhatIsInItsWayOnceAndStopsAtAWall) {
    player->GetTransform().SetPosition({0, 0, 16});
    const auto grazed = Dummy({0.95f, 0, 17}), aside = Dummy({-1.3f, 0, 17});
    player->AllowSkill(SkillType::Dash);
    player->ActiveDashSkill();
    EXPECT_TRUE(player->DashIsUsed());
    engine.Run(0.5s);

    EXPECT_EQ(HealthOf(grazed), 80);
    EXPECT_EQ(HealthOf(aside), 100);
    EXPECT_NEAR(player->Position().z, 18.25f, 0.05f);
    EXPECT_TRUE(player->IsBrainActive() && !player->DashIsUsed());
}

TEST_F(SkillsTest, GravityPullsFromFourUnitsAfterASecondAndHitsOnceForHalf) {
    const auto near = Dummy({3, 0, 0}), far = Dummy({-4.6f, 0, 0}), anchored = Dummy({0, 0, 3});
    // Marked as carried, this unit still loses its brain during the pull but takes no damage.
    anchored->GetComponent<RigidBody>()->SetCarried(true);
    player->AllowSkill(SkillType::Gravity);
    player->ActiveGravitySkill();
    engine.Run(0.95s);
    EXPECT_EQ(near->Position(), Vector3(3, 0, 0));
    engine.Run(0.45s);
    EXPECT_FALSE(anchored->IsBrainActive());
    engine.Run(0.2s);

    EXPECT_EQ(HealthOf(near), 90);
    EXPECT_EQ(far->Position(), Vector3(-4.6f, 0, 0));
    EXPECT_EQ(HealthOf(anchored), 100);
    EXPECT_TRUE(near->IsBrainActive() && anchored->IsBrainActive());
}

TEST_F(SkillsTest, ThePulledGetTheirBrainsBackWhenTheCasterDies) {
    const auto pulled = Dummy({3.9f, 0, 0});
    player->AllowSkill(SkillType::Gravity);
    player->ActiveGravitySkill();
    // Waits until the pull has taken hold; a kill during the first second would find no brain to
    // give back.
    ASSERT_TRUE(engine.RunUntil([&] { return !pulled->IsBrainActive(); }));
    Kill(pulled, player);
    const Vector3 left = pulled->Position();
    engine.Run(1s);
    EXPECT_TRUE(pulled->IsBrainActive());
    EXPECT_EQ(pulled->Position(), left);
}

TEST_F(SkillsTest, APowerAttackRootsTheHeroAndSlamsAllWithinThreeUnitsForDouble) {
    const auto behind = Dummy({0, 0, -3}), beyond = Dummy({3.6f, 0, 0});
    const auto hits = HitTimes(*behind);
    player->AllowSkill(SkillType::PowerAttack);
    player->AllowSkill(SkillType::Dash);
    player->SetMovementVector({0, 1});
    player->ActivePowerAttackSkill();
    // Both this dash and the movement vector set earlier must have no effect during the attack.
    // The vector is kept, though, and the hero walks on once released.
    player->ActiveDashSkill();
    engine.Run(0.85s);

    EXPECT_EQ(player->Position(), Vector3());
    EXPECT_THAT(*hits, ElementsAre(DoubleNear(0.55, 0.03)));
    EXPECT_EQ(HealthOf(behind), 60);
    EXPECT_EQ(HealthOf(beyond), 100);
    engine.Run(0.3s);
    EXPECT_GT(player->Position().z, 0.5f);
}

TEST_F(SkillsTest, APowerAttackIsRefusedMidSwingAndCoolsDownWhenItIsCutOff) {
    const auto bystander = Dummy({0, 0, -2});
    const auto cooldowns = Record(player->PowerAttackActiveCooldown);
    player->AllowSkill(SkillType::PowerAttack);
    player->SetAttack();
    player->ActivePowerAttackSkill();
    EXPECT_FALSE(player->IsPowerAttackSkillActive());

    engine.Run(1s);
    player->ActivePowerAttackSkill();
    // The slam lands about 0.55 s after activation, so a death at 0.3 s comes before it. The
    // cooldown is still announced, once, and the refused attempt adds no entry.
    engine.Run(0.3s);
    Kill(bystander, player);
    EXPECT_THAT(*cooldowns, ElementsAre(30.0f));
    engine.Run(30.1s);
    EXPECT_FALSE(player->IsPowerAttackSkillActive());
    EXPECT_EQ(HealthOf(bystander), 100);
}

TEST_F(SkillsTest, AWhirlwindHitsAtEveryPulse) {
    const auto close = Dummy({1.8f, 0, 0}), beyond = Dummy({-2.1f, 0, 0});
    close->GetComponent<RigidBody>()->SetCarried(true);
    // With the usual 100 health the target would die at the fifth of the six hits of 20.
    close->SetHealth(Health(500));
    player->AllowSkill(SkillType::Whirlwind);
    player->ActiveWhirlwindSkill();
    engine.Run(2.9s);
    EXPECT_EQ(HealthOf(close), 500 - 6 * 20);
    EXPECT_EQ(HealthOf(beyond), 100);
}

TEST_F(SkillsTest, FogTrailsBehindItsOwnerAndSuffocatesOthersOnce) {
    player->AllowSkill(SkillType::SuffocatingFog);
    player->SetMovementVector({1, 0});
    player->ActiveSuffocationSkill();
    engine.Run(2s);
    player->SetMovementVector({});
    // One cloud per unit walked: two seconds of walking cover 2 * Speed() units.
    EXPECT_NEAR(float(Scenes::FindAll<SuffocatingFog>().size()), 2.0f * player->Speed(), 1.5f);

    const auto breather = Dummy({2.5f, 0, 0});
    engine.Run(2.5s);
    EXPECT_EQ(HealthOf(breather), 90) << "three ticks, less the receipt's heal";
    EXPECT_EQ(HealthOf(player), 100);
    engine.Run(6s);
    EXPECT_THAT(Scenes::FindAll<SuffocatingFog>(), IsEmpty());
}

}  // namespace
