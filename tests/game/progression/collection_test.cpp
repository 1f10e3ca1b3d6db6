/*
 * Follows characters and weapons from the shipped tables through unlocking, buying, upgrading and
 * selecting to the save files. Launch reads tables, saves and preferences, so a test prepares its
 * own before that call, and launches again to see what was kept. Being unlocked and being bought
 * are separate states: experience can bring the first without the second.
 */
#include "game/progression/characters/characters_config.h"
#include "tests/game/progression/progression_test.h"

using namespace Platform;
using namespace Ravelmark::Gameplay;
using enum CharacterTypes;
using enum WeaponType;
using testing::ElementsAre;

namespace {

using CollectionTest = ProgressionTest;

TEST_F(CollectionTest, TheShippedTablesHaveEveryTypeWithItsArt) {
    Launch();
    // Characters are numbered from 0 and weapons from 1. The loops end at Baird and
    // BarbarianGiant_01, so a type numbered higher is not covered until the bound is moved.
    for (int number = 0; number <= static_cast<int>(Baird); ++number) {
        const CharacterData* row = CharactersConfig::GetByType(static_cast<CharacterTypes>(number));
        EXPECT_TRUE(row && row->Skin && row->Icon && !row->Name.empty()) << number;
    }
    for (int number = 1; number <= static_cast<int>(BarbarianGiant_01); ++number) {
        const WeaponInfo* row = WeaponConfig::GetByType(static_cast<WeaponType>(number));
        EXPECT_TRUE(row && row->Skin && row->Icon && !row->Name.empty()) << number;
    }
}

TEST_F(CollectionTest, ANewPlayerOwnsOneOfEachAndUnlocksMoreByLevel) {
    Launch();
    EXPECT_EQ(CharacterManager::CharactersLevel(), (CharacterLevels{{DarkElf, 0}}));
    EXPECT_EQ(WeaponManager::Current(), AncientWarrior_01);
    EXPECT_EQ(WeaponManager::GetStatus(AncientWarrior_01), "Unlocked");
    EXPECT_FALSE(WeaponManager::IsUnlocked(Wep_Sword_14) || CharacterManager::IsCharacterUnlocked(Baird));
    EXPECT_FALSE(CharacterManager::BuyCharacter(DarkElf) || CharacterManager::UpgradeCharacter(Baird));
    // Owning the starting pair leaves no file of its own; the folder holds just the reward track.
    EXPECT_THAT(Storage::GetFiles("Data"), ElementsAre(DataFile("Reward")));

    // Level 3 begins at 200, which is enough for both. Baird's status is Locked all the same, as
    // reaching the level buys nothing.
    Meta::GlobalLevel::SetExperience(200);
    EXPECT_TRUE(WeaponManager::IsUnlocked(Wep_Sword_14) && CharacterManager::IsCharacterUnlocked(Baird));
    EXPECT_EQ(CharacterManager::GetStatus(Baird), "Locked");
}

TEST_F(CollectionTest, PurchasesUpgradesAndSelectionsSurviveARelaunch) {
    Launch();
    std::vector<std::pair<std::string, int>> changes;
    CharacterManager::CharacterChanged->Subscribe(
        [&](const UnitData& unit) { changes.emplace_back(unit.Name, unit.Health); });
    CharacterManager::BuyCharacter(Witch);
    CharacterManager::UpgradeCharacter(Witch);
    CharacterManager::SetCurrentCharacter(Witch);
    // Selecting the current character again raises no event, nor did the purchase and the upgrade
    // made before it was selected, so one change is recorded.
    CharacterManager::SetCurrentCharacter(Witch);
    EXPECT_THAT(changes, ElementsAre(std::pair("Player", 126)));

    // The pointer is taken before the purchase and read after two upgrades, so it must keep
    // showing the live record. The purchase gives level 1, and the upgrades lead to 3.
    const WeaponData* club = WeaponManager::GetData(Goblin_Club_01);
    WeaponManager::Buy(Goblin_Club_01);
    WeaponManager::Upgrade(Goblin_Club_01);
    WeaponManager::Upgrade(Goblin_Club_01);
    WeaponManager::SetCurrent(Goblin_Club_01);
    EXPECT_EQ(club->Characteristics.Damage.Value, 36.0f);

    Launch();
    EXPECT_EQ(CharacterManager::CurrentCharacterData().Health, 126);
    EXPECT_TRUE(CharacterManager::IsCharacterUnlocked(Witch) && WeaponManager::IsUnlocked(Goblin_Club_01));
    const WeaponData weapon = WeaponManager::CurrentData();
    EXPECT_EQ(std::tuple(weapon.Info->Type, weapon.CurrentLevel, weapon.Characteristics.Damage.Value),
              std::tuple(Goblin_Club_01, 3, 36.0f));
}

TEST_F(CollectionTest, NoWholeNumberIsLostToRounding) {
    // Two rows share a type; the price of 1001 below shows that the first one counts.
    engine.WriteAsset("SettingsAssets/WeaponConfig.json", R"({"_list": [{"Type": "Wep_Axe_01", "BaseCost": 1001},
                                                                        {"Type": "Wep_Axe_01", "BaseCost": 5}]})");
    Launch();
    CharacterData row;
    EXPECT_FLOAT_EQ(UnitData(row, 2, "").Speed, 5.2f);
    EXPECT_FLOAT_EQ(UnitData(row, 2, "").NextLevelSpeed(), 5.3f);
    EXPECT_EQ(WeaponManager::GetUpgradeCost(Wep_Axe_01, 0), 1001);
    // Fractions such as 0.35 have no exact float form: cutting off instead of rounding could give
    // 134 rather than 135 health at level 1. The weapon's upgrade price is a tenth of the base
    // cost times the level, rounded down, so 300 at level 3.
    for (const int percent : {1, 2, 5, 7, 35}) {
        row.UpgradeData.HealthPercent = row.UpgradeData.CostPercent = percent / 100.0f;
        for (int level = 0; level < 200; ++level) {
            const UnitData unit(row, level, "");
            ASSERT_EQ(unit.Health, 100 + percent * level);
            ASSERT_EQ(unit.NextLevelHealth(), 100 + percent * (level + 1));
            ASSERT_EQ(unit.UpgradeCost(), 100 + percent * (level + 1));
            ASSERT_EQ(WeaponManager::GetUpgradeCost(Wep_Axe_01, level + 1), 1001 * (level + 1) / 10);
        }
    }
    // The next level would overflow an int here, so the cost has to stop at the largest value.
    EXPECT_EQ(UnitData(row, std::numeric_limits<int>::max(), "").UpgradeCost(), std::numeric_limits<int>::max());
}

TEST_F(CollectionTest, SavesAndTablesThatDisagreeAreReconciled) {
    // These saved types have no row in the tables. They cannot be selected or count as bought, but
    // their records must survive the purchases below.
    constexpr auto LostHero = static_cast<CharacterTypes>(40);
    constexpr auto LostWeapon = static_cast<WeaponType>(50);
    WeaponRecords weapons;
    weapons[LostWeapon].CurrentLevel = 6;
    WriteDataFile("WeaponData", SaveFormat::Encode(weapons));
    WriteDataFile("CharactersData", SaveFormat::Encode(CharacterLevels{{LostHero, 2}}));
    Launch({{"SelectedCharacter", 40}, {"SelectedWeapon", 50}});

    EXPECT_EQ(CharacterManager::CurrentCharacter(), DarkElf);
    EXPECT_EQ(WeaponManager::Current(), AncientWarrior_01);
    // The saves lack the starting pair, yet the player ends up owning it and having it selected.
    EXPECT_TRUE(CharacterManager::IsCharacterBought(DarkElf) && WeaponManager::IsBought(AncientWarrior_01));
    EXPECT_FALSE(CharacterManager::IsCharacterBought(LostHero) || WeaponManager::IsBought(LostWeapon));
    EXPECT_EQ(WeaponManager::GetData(Wep_Axe_01)->CurrentLevel, 0);

    CharacterManager::BuyCharacter(Mystic);
    WeaponManager::Buy(Wep_Axe_01);
    EXPECT_EQ(Storage::Load<CharacterLevels>(DataFile("CharactersData")).value()[LostHero], 2);
    EXPECT_EQ(Storage::Load<WeaponRecords>(DataFile("WeaponData")).value()[LostWeapon].CurrentLevel, 6);
}

TEST_F(CollectionTest, MissingTablesAreLoggedAndEmpty) {
    engine.HideGameAssets();
    Launch();
    EXPECT_THAT(engine.TakeErrors(), ElementsAre("Created new CharactersConfig", "WeaponConfig not found."));
    EXPECT_FALSE(CharactersConfig::GetByType(DarkElf) || WeaponManager::GetData(AncientWarrior_01));
}

}  // namespace
