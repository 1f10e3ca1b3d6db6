/*
 * Checks fighting from the health arithmetic up to whole exchanges between units placed in an
 * arena. Attacks start from keys or SetAttack, land after a wind-up and are followed by a
 * cooldown, while Kill and TakeDamage skip the swing where only the result matters. Waits are
 * chosen to fall just before or after an expected moment, so they depend on the swing's timing.
 * IsRecharged reads true here from the strike until the weapon is ready again, so false means that
 * no swing is under way.
 */
#include "game/gameplay/feedback/fly_text_indicator.h"
#include "game/gameplay/feedback/health_bar.h"
#include "game/gameplay/level/pick_up.h"
#include "game/gameplay/units/monster.h"
#include "platform/input/key.h"
#include "tests/game/gameplay/match_fixture.h"

namespace {

using testing::AnyOf;
using testing::DoubleNear;
using testing::ElementsAre;
using CombatTest = MatchTest;

TEST(HealthTest, RoundsAgainstTheFighterAndStaysWithinItsLimits) {
    // Fractions are dropped, but at different points: Damage cuts the result, 87.5 to 87, while a
    // plain float is cut first, 100 - 12 = 88.
    EXPECT_EQ(Health(100) - Damage(12.5f), Health(87, 100));
    EXPECT_EQ(Health(100) - 12.5f, Health(88, 100));
    // A huge damage must end at 0 and not overflow the integer value.
    EXPECT_EQ(Health(100) - Damage(1e20f), Health(0, 100));
    EXPECT_EQ(Health(97, 100) + 5.9f, Health(100, 100));
    EXPECT_EQ(Health(90, 100) + 5.9f, Health(95, 100));
    // Adding a Health raises the maximum as well, while adding a number heals only up to it.
    EXPECT_EQ(Health(80, 100) + Health(5), Health(85, 105));
    EXPECT_EQ(Health(55, 101) * 0.5f, Health(27, 50));
    EXPECT_EQ(Health(-3, 7).ToString(), "[Health] Value = 0, Max = 7");
}

TEST_F(CombatTest, TheKeysRunTheHeroAtFullSpeedAndStrikeOnRelease) {
    Devices::KeyDown(Key::W);
    Devices::KeyDown(Key::D);
    Devices::KeyDown(Key::Space);
    engine.Run(1s);
    // Two keys at once must not make the hero faster than one: the distance after a second is
    // still its speed, less a little for starting up.
    EXPECT_NEAR(Length(player->Position()), player->Speed(), 0.15f);
    EXPECT_NEAR(player->GetTransform().EulerAngles().y, 45.0f, 0.1f);
    EXPECT_FALSE(player->GetWeapon().IsRecharged());

    Devices::KeyUp(Key::Space);
    engine.Run(0.3s);
    const Ref<Animator> animator = player->GetComponent<Animator>();
    EXPECT_TRUE(animator->IsIn("Attack") && animator->IsIn("Run"));

    // W and D are still held down here, so the hero stops because of the controller and not for
    // want of input.
    match->GetPlayerController().Disable();
    engine.Step(2);
    const Vector3 stop = player->Position();
    engine.Run(1s);
    EXPECT_EQ(player->Position(), stop);
    EXPECT_EQ(player->State(), CharacterAnimationState::Idle);
}

TEST_F(CombatTest, AHeroLetGoOfIgnoresTheKeysAndIsTakenUpAgainWithTheKeysAsTheyAre) {
    PlayerController& controller = match->GetPlayerController();
    player->SetHealth(Health(40, 100));
    controller.SetCharacter(player);
    EXPECT_EQ(HealthOf(player), 40) << "the hero that is attached already is left as it is";

    controller.SetCharacter(nullptr);
    Devices::KeyDown(Key::Space);
    engine.Step();
    // The key is pressed and released while no hero is attached, so the strike must not be made up
    // for later.
    Devices::KeyUp(Key::Space);
    Devices::KeyDown(Key::W);
    Devices::KeyDown(Key::D);
    engine.Run(0.5s);
    EXPECT_FALSE(player->GetWeapon().IsRecharged());
    EXPECT_EQ(player->Position(), Vector3());

    // No key changes after this point, so the hero can only start running if the held keys are
    // read again on attaching.
    controller.SetCharacter(player);
    engine.Run(0.5s);
    EXPECT_NEAR(player->GetTransform().EulerAngles().y, 45.0f, 0.1f);
    EXPECT_NEAR(Length(player->Position()), 0.5f * player->Speed(), 0.15f);
}

TEST_F(CombatTest, ASwingHitsEachTargetOnceWithinItsWindowAndThenCoolsDown) {
    const auto standing = Dummy({0.5f, 0, 1}), late = Dummy({9, 0, 0}), tooLate = Dummy({12, 0, 0}),
               behind = Dummy({0, 0, -1});
    standing->GetComponent<RigidBody>()->SetCarried(true);  // stays in reach in spite of the knock-back
    const auto standingHits = HitTimes(*standing), lateHits = HitTimes(*late);
    const auto cooldowns = Record(player->GetWeapon().CooldownStarted);

    player->SetAttack();
    engine.Run(0.6s);
    // The swing is still striking at 0.6 seconds, so a target that steps in then is hit at once.
    // One that steps in at 0.75 is too late.
    late->GetTransform().SetPosition({-0.5f, 0, 1.5f});
    engine.Run(0.15s);
    tooLate->GetTransform().SetPosition({0, 0, 1.9f});
    // This attack falls within the cooldown and is ignored, which is why a single cooldown is
    // recorded.
    player->SetAttack();
    engine.Run(0.4s);

    EXPECT_THAT(*standingHits, ElementsAre(DoubleNear(0.4, 0.02)));
    EXPECT_THAT(*lateHits, ElementsAre(DoubleNear(0.62, 0.03)));
    EXPECT_THAT(HealthOf(standing), AnyOf(80, 60));
    EXPECT_EQ(HealthOf(late), HealthOf(standing)) << "one roll serves the whole swing";
    EXPECT_EQ(HealthOf(tooLate) + HealthOf(behind) + HealthOf(player), 300);
    // Both targets lose the same amount, so the statistic is twice the loss of one.
    EXPECT_EQ(match->GetPlayerController().Statistics().Damage, 2 * (100 - HealthOf(late)));
    EXPECT_THAT(*cooldowns, ElementsAre(WeaponCooldown));
    // The weapon is busy at 1.15 seconds and ready at 1.25.
    EXPECT_TRUE(player->GetWeapon().IsRecharged());
    engine.Run(0.1s);
    EXPECT_FALSE(player->GetWeapon().IsRecharged());
}

TEST_F(CombatTest, AboutOneSwingInTenIsCriticalButNeverAMonsters) {
    const auto monster = Instantiate("Units/Monster")->GetComponent<Unit>();
    monster->GetTransform().SetPosition({8, 0, 0});
    const auto playersTarget = Dummy({0, 0, 1}), monstersTarget = Dummy({8, 0, 1});
    // Carried bodies are not knocked back, so both targets stay in reach for all 100 swings.
    for (const auto& target : {playersTarget, monstersTarget}) target->GetComponent<RigidBody>()->SetCarried(true);
    engine.Step();

    int criticals = 0;
    for (int swing = 0; swing < 100; ++swing) {
        player->SetAttack();
        monster->SetAttack();
        // Two seconds outlast swing and cooldown, so every SetAttack starts a new swing.
        engine.Run(2s);
        criticals += HealthOf(playersTarget) == 60;
        ASSERT_THAT(HealthOf(playersTarget), AnyOf(80, 60));
        ASSERT_EQ(HealthOf(monstersTarget), 85);
        for (const auto& target : {playersTarget, monstersTarget}) target->SetHealth(Health(100));
    }
    // At a chance of one in ten the standard deviation over 100 swings is 3, so the tolerance of 7
    // allows for more than two of them.
    EXPECT_NEAR(criticals, 10, 7);

    Kill(player, monster);  // its weapon is in no table
    EXPECT_EQ(match->KillsOf(player), 1);
}

TEST_F(CombatTest, AUnitThatDiesInItsWindUpHitsNobody) {
    const auto victim = Dummy({0, 0, 1});
    player->SetAttack();
    // Death comes at 0.2 seconds, ahead of the hit that would land at 0.4.
    engine.Run(0.2s);
    Kill(victim, player);
    engine.Run(1.1s);
    EXPECT_EQ(HealthOf(victim), 100);
    EXPECT_FALSE(player->GetWeapon().IsRecharged());
}

TEST_F(CombatTest, AHitKnocksBackAndShowsItsNumberWhileADebuffOnlyHurts) {
    const auto attacker = Dummy({0, 0, 1});
    // The flag marks damage that does not push, so the player stays exactly where it was.
    player->TakeDamage(Damage(10.0f, attacker), true);
    engine.Run(1s);
    EXPECT_EQ(player->Position(), Vector3());

    player->SetMovementVector({0, 1});
    player->TakeDamage(Damage(12.6f, attacker), false);
    engine.Step(11);
    // The attacker stands at positive z and pushes towards negative z, while the input set above
    // points the other way.
    EXPECT_NEAR(player->Position().z, -0.95f, 0.1f) << "the input counts for nothing meanwhile";
    EXPECT_EQ(
        Scenes::FindFirst<UI::FlyTextIndicator>()->GetObject().GetComponentInChildren<Quorvane::UI::Text>()->Value(),
        "13");
    engine.Run(0.5s);
    EXPECT_GT(player->Position().z, -0.1f);
    EXPECT_FALSE(Scenes::FindFirst<UI::FlyTextIndicator>());
    EXPECT_EQ(player->State(), CharacterAnimationState::Idle);
}

TEST_F(CombatTest, HealthComesBackAfterFiveQuietSeconds) {
    player->TakeDamage(Damage(10.0f), false);
    engine.Run(4s);
    player->TakeDamage(Damage(2.0f), false);
    // This is 8.9 seconds after the first hit but only 4.9 after the second, so the later hit must
    // have restarted the wait. Health then returns in steps of 10: 88, 98, and 100 at the limit.
    engine.Run(4.9s);
    EXPECT_EQ(HealthOf(player), 88);
    engine.Run(1.2s);
    EXPECT_EQ(HealthOf(player), 98);
    engine.Run(1s);
    EXPECT_EQ(HealthOf(player), 100);
}

TEST_F(CombatTest, ADeadBotDropsAHealAndSinksUntilItIsRevived) {
    const auto bot = Dummy({5, 0, 5});
    const auto bar = bot->GetObject().GetComponentInChildren<UI::HealthBar>();
    // The heal appears only between 0.9 and 3.4 seconds after death, half a unit above the place
    // where the bot fell.
    Kill(player, bot);
    engine.Run(0.9s);
    EXPECT_FALSE(Scenes::FindFirst<PickUp>());
    EXPECT_EQ(bar->GetTransform().LocalScale().x, 0.0f);
    engine.Run(2.5s);
    EXPECT_EQ(Scenes::FindFirst<PickUp>()->GetTransform().Position(), Vector3(5, 0.5f, 5));
    EXPECT_LT(bot->Position().y, -0.3f);

    bot->Resurrect();
    engine.Run(2s);
    EXPECT_EQ(bot->Position().y, 0.0f);
    EXPECT_TRUE(bot->GetComponent<Animator>()->IsIn("Idle 1"));

    Kill(player, bot);
    engine.Run(0.1s);
    bot->Resurrect();
    engine.Run(0.5s);
    EXPECT_EQ(bar->GetTransform().LocalScale().x, 1.0f) << "revived while the bar was shrinking";
}

TEST_F(CombatTest, NothingThatWasDelayedHappensOnceTheArenaIsGone) {
    const auto striker = Bot({0, 0, -3});
    // Waits until the striker is in the middle of a swing, so that a hit and the dropped heal are
    // both pending when the scene is unloaded.
    ASSERT_TRUE(engine.RunUntil([&] { return striker->GetWeapon().IsRecharged(); }));
    Kill(player, Dummy({5, 0, 5}));
    engine.Unload("Yard");
    engine.Run(6s);
    EXPECT_FALSE(Scenes::FindFirst<PickUp>());
    EXPECT_FALSE(GameInstance::GetBuffManager());
}

}  // namespace
