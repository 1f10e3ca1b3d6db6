/*
 * Runs the simulated match in seconds of game time and checks buffs, pick-ups, levels, bonus
 * offers and chests against exact numbers. Buffs reach a unit through the manager's Receive,
 * through BonusController::Apply or by walking onto a pick-up, and are judged by speed, health,
 * recorded cooldowns or the listener's rows. Experience is set directly or earned by kills and
 * chest hits, and level updates are recorded for later comparison. Timings build on one another
 * within a test, so changing one run shifts the moment of the later checks.
 */
#include "game/gameplay/feedback/unit_effects.h"
#include "game/gameplay/level/chest.h"
#include "game/gameplay/level/pick_up_spawner.h"
#include "game/gameplay/level/pools.h"
#include "platform/services/analytics_log.h"
#include "tests/game/gameplay/match_fixture.h"

namespace {

using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::FloatEq;
using testing::FloatNear;
using testing::Pair;
using BuffsTest = MatchTest;
using LevelTest = MatchTest;

struct BuffList final : Object, IBuffListener {
    void OnBuffUpdated(std::span<const RunningBuff> buffs) override {
        // Each update replaces the whole list, so rows hold the latest state and not a history.
        // The name comes from the buff's dynamic type, and a remaining time of -1 stands for a
        // buff without a time limit.
        rows.clear();
        for (const auto& [buff, remaining] : buffs) rows.emplace_back(TypeName(typeid(*buff)), remaining);
    }
    std::vector<std::pair<std::string, float>> rows;
};

TEST_F(BuffsTest, ATimedBuffIsListedRunsOutAndIsNeverStacked) {
    BuffList list;
    Manager().Subscribe(*player, list);
    const float base = player->Speed();
    Manager().Receive(*player, Buffs::SpeedUp);
    Manager().Receive(*player, Buffs::Leader);
    engine.Run(2s);
    // The second SpeedUp arrives 2 seconds into a 5 second buff and neither restarts nor doubles
    // it: 3 seconds remain. The bonuses add up rather than multiply, 1 + 1 + 0.05 = 2.05, where
    // multiplying would give 2.1.
    Manager().Receive(*player, Buffs::SpeedUp);
    EXPECT_FLOAT_EQ(player->Speed(), 2.05f * base);
    EXPECT_THAT(list.rows, ElementsAre(Pair("SpeedUp", FloatNear(3.0f, 0.02f)), Pair("LeaderBuff", -1.0f)));

    // This brings SpeedUp to 5.1 seconds, just past its end, which leaves the unlimited 5 percent
    // of the other buff.
    engine.Run(3.1s);
    EXPECT_FLOAT_EQ(player->Speed(), 1.05f * base);
    Manager().Receive(*player, Buffs::FastRecharge);
    engine.Run(1s);
    // FastRecharge lasts 7 seconds, so 6 remain. It is listed ahead of LeaderBuff although it was
    // received later.
    EXPECT_THAT(list.rows, ElementsAre(Pair("FastRecharge", FloatNear(6.0f, 0.02f)), Pair("LeaderBuff", -1.0f)));
}

TEST_F(BuffsTest, HealingAndHarmingBuffsChangeHealthAtOnceAndEachSecond) {
    // The first health is expected straight after Receive, the second 6.5 seconds later. Heal
    // gives 6 at once and 12 more over time, Suffocation takes 20 over time only, and
    // IncreaseHealth raises value and maximum by 5 each.
    const std::tuple<const IBuff*, Health, Health> atOnceAndAtTheEnd[] = {
        {&Buffs::Heal, Health(56, 100), Health(68, 100)},
        {&Buffs::QuickHeal, Health(70, 100), Health(70, 100)},
        {&Buffs::Suffocation, Health(50, 100), Health(30, 100)},
        {&Buffs::Bonus::IncreaseHealth, Health(55, 105), Health(55, 105)},
    };
    for (float x = 3; const auto& [buff, atOnce, atTheEnd] : atOnceAndAtTheEnd) {
        // Each case gets a fresh unit, 2 units along from the last one, so no buff carries over
        // into the next row.
        const auto unit = Dummy({x += 2, 0, 0});
        unit->SetHealth(Health(50, 100));
        Manager().Receive(*unit, *buff, player);
        EXPECT_EQ(unit->GetHealth(), atOnce) << buff->Description();
        engine.Run(6.5s);
        EXPECT_EQ(unit->GetHealth(), atTheEnd) << buff->Description();
    }
}

TEST_F(BuffsTest, AUnitThatSuffocationKillsAtOnceStaysDeadAndCountsForTheFogsOwner) {
    const auto victim = Dummy({5, 0, 0});
    victim->SetHealth(Health(3, 100));
    // The third argument names who is credited. The kill must count once, even though the run goes
    // on after the health has reached 0.
    Manager().Receive(*victim, Buffs::Suffocation, player);
    engine.Run(3s);
    EXPECT_EQ(HealthOf(victim), 0);
    EXPECT_EQ(match->KillsOf(player), 1);
}

TEST_F(BuffsTest, WeaponBuffsStrengthenSwingsButNotSkills) {
    const auto target = Dummy({0, 0, 1.5f});
    target->SetHealth(Health(1000));
    const auto cooldowns = Record(player->GetWeapon().CooldownStarted);
    Manager().Receive(*player, Buffs::MegaDamage);
    Manager().Receive(*player, Buffs::FastRecharge);
    for (int taken = 0; taken < 2; ++taken) BonusController::Apply(*player, BonusType::IncreaseAttackSpeed);
    BonusController::Apply(*player, BonusType::IncreaseDamage);
    player->SetAttack();
    engine.Run(1s);
    // A plain swing takes 20. MegaDamage adds 100 percent and the bonus 5, so 20 * 2.05 = 41, or
    // 82 for a critical hit.
    EXPECT_THAT(1000 - HealthOf(target), AnyOf(41, 82));

    target->SetHealth(Health(1000));
    player->AllowSkill(SkillType::PowerAttack);
    player->ActivePowerAttackSkill();
    engine.Run(1s);
    // The skill takes its plain 40 although both damage buffs were received before it.
    EXPECT_EQ(HealthOf(target), 960);

    // By the second swing 8 seconds have passed, so FastRecharge has run out after its 7. The
    // divisor falls from 1 + 1 + 2 * 0.05 = 2.1 to 1.1, which also shows that a bonus taken twice
    // counts twice. Two entries in total mean that the skill started no weapon cooldown.
    engine.Run(6s);
    player->SetAttack();
    engine.Run(1s);
    EXPECT_THAT(*cooldowns, ElementsAre(FloatEq(WeaponCooldown / 2.1f), FloatEq(WeaponCooldown / 1.1f)));
}

TEST_F(BuffsTest, ABuffFromAnEarlierLifeNeitherCountsNorTakesAnythingOff) {
    const auto bot = Dummy({5, 0, 0});
    const auto cooldowns = Record(bot->GetWeapon().CooldownStarted);
    Manager().Receive(*bot, Buffs::SpeedUp);
    Manager().Receive(*bot, Buffs::FastRecharge);
    Kill(player, bot);
    // The unit returns at 4.5 seconds, before SpeedUp would end at 5 and FastRecharge at 7. The
    // next 4 seconds cross both ends, so a leftover expiry would lower the speed, and a leftover
    // buff would shorten one of the cooldowns.
    engine.Run(4.5s);
    bot->SetUnitData(Elf("Returned"), *match);
    const float speed = bot->Speed();
    bot->SetAttack();
    engine.Run(4s);
    bot->SetAttack();
    engine.Run(1s);
    EXPECT_EQ(bot->Speed(), speed);
    EXPECT_THAT(*cooldowns, ElementsAre(WeaponCooldown, WeaponCooldown));
}

TEST_F(BuffsTest, TheRingsShowWhichKindsOfBuffAreHeld) {
    // Gives one character per ring from the outermost to the innermost, 'o' for shown and '-' for
    // hidden.
    const auto shownRings = [&] {
        std::string shown;
        for (const std::string_view ring : {"Outer/BigRing", "MiddleRing", "Inner/SmallRing"}) {
            shown += player->GetTransform().Find("Buffs")->Find(ring)->GetObject().GetComponent<Renderer>()->IsEnabled()
                         ? 'o'
                         : '-';
        }
        return shown;
    };
    EXPECT_EQ(shownRings(), "---");
    Manager().Receive(*player, Buffs::Heal);
    Manager().Receive(*player, Buffs::FastRecharge);
    EXPECT_EQ(shownRings(), "ooo");
    // Six seconds are enough for Heal to end but not for FastRecharge, which lasts 7, so just the
    // outer ring goes out.
    engine.Run(6s);
    EXPECT_EQ(shownRings(), "-oo");
    Kill(nullptr, player);
    EXPECT_EQ(shownRings(), "---");
}

TEST_F(BuffsTest, AHealLiesUntilAWoundedUnitTakesIt) {
    std::vector<std::string> events;
    const auto subscription = AnalyticsLog::Recorded->Subscribe(
        [&](std::string_view, std::string_view values) { events.emplace_back(values); });
    const auto heal = Quorvane::ObjectPool::PickUps::Get<PickUp>(PickUpType::QuickHeal, Vector3(0, 0.5f, 0));
    // The monster is wounded and close by, the player is close by with full health, and neither of
    // them may take the heal.
    const auto monster = Instantiate("Units/Monster")->GetComponent<Unit>();
    monster->GetTransform().SetPosition({0.9f, 0, 0});
    monster->SetHealth(Health(10, 100));
    engine.Run(0.5s);
    EXPECT_FALSE(heal->Picked());

    player->SetHealth(Health(10, 100));
    engine.Run(0.5s);
    EXPECT_EQ(HealthOf(player), 30);
    EXPECT_FALSE(heal->GetObject().IsActive());
    EXPECT_THAT(events, Contains(testing::HasSubstr("QuickHeal")));
    // The callback writes to the local vector by reference, so it has to be removed before the
    // vector goes out of scope.
    AnalyticsLog::Recorded->Unsubscribe(subscription);
}

TEST_F(BuffsTest, ASpotCountsDownSpawnsAndStartsOverWhenItsPickUpIsTaken) {
    const auto spot = Instantiate("Arena/PickUpSpot");
    spot->GetTransform().SetPosition({5, 0, 0});
    const auto label = spot->GetComponentInChildren<Quorvane::UI::Text>();
    // The second round repeats all checks to show that taking the pick-up restarts the countdown
    // from 10.
    for (int round = 0; round < 2; ++round) {
        engine.Run(0.1s);
        EXPECT_EQ(label->Value(), "10");
        // The player must be away from the spot, or the pick-up would be taken as soon as it
        // appears and the searches below would miss it.
        player->GetTransform().SetPosition({});
        engine.Run(10s);
        EXPECT_FALSE(Scenes::FindFirst<PickUp>());
        engine.Run(0.2s);
        ASSERT_TRUE(Scenes::FindFirst<PickUp>());
        EXPECT_EQ(label->Value(), "");

        const IBuff& buff = Scenes::FindFirst<PickUp>()->Buff();
        // A heal is left lying by a unit with full health, so the player is wounded first in case
        // the spot has spawned one.
        player->SetHealth(Health(50, 100));
        player->GetTransform().SetPosition({5, 0, 0});
        ASSERT_TRUE(engine.RunUntil([&] { return Manager().Contains(*player, buff); }, 0.1s));
    }
}

TEST_F(LevelTest, LevelsComeAtTheirThresholdsAndStopAtFive) {
    const auto updates = Record(player->GetLevel().Updated);
    // Sixteen points are offered but only 14 updates follow, because experience stops at the last
    // threshold.
    for (int kill = 0; kill < 16; ++kill) player->GetLevel().SetExperience(player->GetLevel().Experience() + 1);

    std::vector<int> newLevelsAt;
    for (int index = 0; index < std::ssize(*updates); ++index) {
        if ((*updates)[index].IsNewLevel) newLevelsAt.push_back(index + 1);
    }
    // The levels cost 2, 3, 4 and 5 points, which puts the thresholds at 2, 5, 9 and 14.
    EXPECT_THAT(newLevelsAt, ElementsAre(2, 5, 9, 14));
    EXPECT_EQ(updates->size(), 14u);
    // The update that reaches a level reports the finished level as full and the next as empty.
    // The third point is then the first of the 3 needed for the following level, hence a third.
    EXPECT_EQ((*updates)[1].CurrentProgress, 1.0f);
    EXPECT_EQ((*updates)[1].NextProgress, 0.0f);
    EXPECT_FLOAT_EQ((*updates)[2].CurrentProgress, 1.0f / 3.0f);
    EXPECT_TRUE(updates->back().IsMaxLevel);
    EXPECT_EQ(player->CountAllowedSkills(), 0) << "the player chooses";
    EXPECT_THROW(Level::GetExperienceRange(6), std::runtime_error);
}

TEST_F(LevelTest, OffersNeverHoldMoreSkillsThanTheUnitHasRoomFor) {
    // Applying each bonus at the end of its pass leaves room for 2, then 1, then 0 skills in the
    // draws.
    for (const BonusType next : {BonusType::SkillGravity, BonusType::SkillDash, BonusType::IncreaseHealth}) {
        long mostSkills = 0;
        for (int draw = 0; draw < 200; ++draw) {
            const std::vector<BonusType> offers = BonusController::GetRandom(*player);
            ASSERT_EQ(std::set(offers.begin(), offers.end()).size(), 3u);
            ASSERT_TRUE(std::ranges::none_of(offers, [&](BonusType offer) { return player->ContainsSkill(offer); }));
            mostSkills = std::max(mostSkills, std::ranges::count_if(offers, &BonusController::IsSkill));
        }
        // Exact equality needs the largest possible number of skills to turn up at least once,
        // which is why there are 200 draws per pass.
        EXPECT_EQ(mostSkills, 2 - player->CountAllowedSkills());
        BonusController::Apply(*player, next);
    }
    EXPECT_TRUE(player->ContainsSkill(SkillType::Gravity) && player->ContainsSkill(SkillType::Dash));
    EXPECT_THROW(BonusController::Apply(*player, static_cast<BonusType>(9)), std::out_of_range);
}

TEST_F(LevelTest, ABotTakesOneOfItsOffersAtANewLevelAndNothingBeyondTheLast) {
    const auto bot = Dummy({2, 0, 0}, "Bot"), prey = Dummy({4, 0, 0});
    // Counts skills and held stat bonuses together, since an offer may be either. Contains adds at
    // most 1 for each kind of bonus.
    const auto taken = [&] {
        int bonuses = bot->CountAllowedSkills();
        for (const IBuff* bonus :
             std::initializer_list<const IBuff*>{&Buffs::Bonus::IncreaseAttackSpeed, &Buffs::Bonus::IncreaseDamage,
                                                 &Buffs::Bonus::IncreaseHealth, &Buffs::Bonus::IncreaseMoveSpeed}) {
            bonuses += Manager().Contains(*bot, *bonus);
        }
        return bonuses;
    };
    const auto label = bot->GetTransform().Find("HealthBar/Level")->GetObject().GetComponent<Quorvane::UI::Text>();

    bot->GetLevel().SetExperience(1);
    EXPECT_EQ(taken(), 0);
    // Going from 1 to 13 passes the thresholds 2, 5 and 9 in one call, so the bot reaches level 4
    // but takes a single bonus.
    bot->GetLevel().SetExperience(13);
    EXPECT_EQ(bot->GetLevel().Value(), 4);
    EXPECT_EQ(taken(), 1) << "one new level, however many it skips";
    EXPECT_EQ(label->Value(), "4");

    const auto updates = Record(bot->GetLevel().Updated);
    for (int kill = 0; kill < 3; ++kill) {
        Kill(bot, prey);
        // Restoring the health lets the same unit be killed again. Only the first kill adds
        // experience, from 13 to the limit of 14, while all three count as kills.
        prey->SetHealth(Health(100));
    }
    EXPECT_EQ(label->Value(), "5");
    EXPECT_EQ(bot->GetLevel().Experience(), 14);
    ASSERT_EQ(updates->size(), 1u);
    EXPECT_TRUE(updates->front().IsMaxLevel);
    EXPECT_EQ(match->KillsOf(bot), 3);
}

TEST_F(LevelTest, AChestOpensAtTheSecondHitForAPointOfExperience) {
    std::vector<std::string> events;
    const auto subscription =
        AnalyticsLog::Recorded->Subscribe([&](std::string_view name, std::string_view) { events.emplace_back(name); });
    const auto chest = Instantiate("Arena/Chest")->GetComponent<Chest>();
    chest->GetTransform().SetPosition({0, 0, 1.5f});
    engine.Step();
    // Damage flagged true, the kind that causes no knock-back, must leave the chest whole in spite
    // of its size. The swings below take 50 each.
    chest->TakeDamage(Damage(500.0f, player), true);
    for (const int left : {50, 0}) {
        player->SetAttack();
        // The hit lands about 0.4 seconds into the swing. The health is read soon after, while the
        // emptied chest still exists, and the longer wait then covers the weapon's recovery and
        // the chest's removal.
        engine.Run(0.5s);
        EXPECT_EQ(chest->GetHealth().Value(), left);
        engine.Run(0.8s);
    }
    EXPECT_FALSE(chest);
    EXPECT_EQ(player->GetLevel().Experience(), 1);
    EXPECT_EQ(std::ranges::count(events, "battle_chest_opened"), 1);
    AnalyticsLog::Recorded->Unsubscribe(subscription);
}

}  // namespace
