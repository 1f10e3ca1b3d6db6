/*
 * Buys, upgrades and browses in the shop by tapping, then compares the texts on screen with the
 * balance, the events and the managers' state. OpenShop launches the game and opens a tab, Select
 * picks a card, and Stat and Level give texts in the form the shop shows. Since TakeEvents hands
 * out just what is new, the order of its calls matters. Some tests launch again to show that
 * purchases and free coins are remembered.
 */
#include "game/gameplay/match/game_instance.h"
#include "game/progression/characters/character_manager.h"
#include "game/progression/profile/currency_manager.h"
#include "game/progression/weapons/weapon_manager.h"
#include "game/screens/shop/characteristics_item.h"
#include "platform/storage/preferences.h"
#include "tests/game/screens/meta_game_fixture.h"

using namespace Platform;
using namespace testing;

namespace {

class ShopTest : public MetaGameTest {
protected:
    /// As a player of global level 4 with no reward waiting.
    void OpenShop(const std::string& tabButton, std::vector<std::string> preferences = {}) {
        preferences.insert(preferences.end(), {"GlobalExperience=400", "RewardLevel=4"});
        LaunchToMainPage(std::move(preferences));
        // The shop is entered through the character tab, so the requested tab is always a second
        // tap. This is why the first event of a visit reports the characters.
        Play("tap MainPage._characterButton\nuntil ShopPage\ntap ShopPage." + tabButton);
    }

    void Select(int card) { Play(fmt::format("tap CharacterUpdateElement[{}]", card)); }

    /// A stat as it reads: "100 +5".
    static std::string Stat(const std::string& target) {
        // The progress text counts only while it is visible; at zero alpha its old value may
        // remain, and the result is the plain number, such as "115".
        const auto row = Find<CharacteristicsItem>(target);
        return row->Count->Value() + (row->Progress->Color().a > 0.0f ? " " + row->Progress->Value() : "");
    }

    static std::string Level(int level) { return fmt::format("Lvl <s=2.2>{}</s>", level); }

    /// The coins that two taps on the free tile bring after a launch at that time.
    int FreeCoinsOn(const std::string& time, std::vector<std::string> preferences = {}) {
        date = time;
        OpenShop("_shopButton", std::move(preferences));
        // Read after the launch, so only the taps count. A second tap that paid again would double
        // the result.
        const int before = CurrencyManager::Coins();
        Play("tap ShopTabContent._items[0]\ntap ShopTabContent._items[0]");
        return CurrencyManager::Coins() - before;
    }
};

}  // namespace

TEST_F(ShopTest, ReportsEachTabOnceForEachVisit) {
    OpenShop("_weaponButton");
    // Tapping the open weapon tab again reports nothing, whereas the resources tab is reported
    // twice because the second opening belongs to a new visit.
    Play(
        "tap ShopPage._weaponButton\ntap ShopPage._shopButton\ntap ShopPage._backButton\nuntil MainPage\n"
        "tap CurrencyPanel._coinButton\nuntil ShopPage\nwait 0.5");
    EXPECT_THAT(TakeEvents("shop_"), ElementsAre(StartsWith("characters_opened"), StartsWith("weapon_opened"),
                                                 StartsWith("resources_opened"), StartsWith("resources_opened")));
    for (const std::string button : {"_characterButton", "_weaponButton"}) {
        EXPECT_EQ(TransformOf("ShopPage." + button).LocalScale().x, 1.0f) << button << " was left half grown";
    }
}

TEST_F(ShopTest, GivesTheFreeCoinsOnceEachUtcDayInAnyTimeZone) {
    for (const char* zone : {"America/Los_Angeles", "Pacific/Auckland"}) {
        SCOPED_TRACE(zone);
        LiveIn(zone);
        // An unreadable stamp doesn't block the gift. At this moment it is still January 4 in Los
        // Angeles but already the afternoon of January 5 in Auckland.
        EXPECT_EQ(FreeCoinsOn("2027-01-05T01:00:00Z", {R"(ShopDailyReward="yesterday")"}), 100);
        EXPECT_EQ(Preferences::GetString("ShopDailyReward"), "01/05/2027 00:00:00");
        // Both local dates have moved on since the first launch, yet the UTC day is the same, so
        // nothing is paid. Twenty minutes later UTC turns to January 6 and pays, though in Los
        // Angeles it is still the 5th.
        EXPECT_EQ(FreeCoinsOn("2027-01-05T23:50:00Z"), 0);
        EXPECT_EQ(FreeCoinsOn("2027-01-06T00:10:00Z"), 100);
    }
    // A stamp without a time of day is read as the same day.
    EXPECT_EQ(FreeCoinsOn("2027-02-03T12:00:00Z", {R"(ShopDailyReward="02/03/2027")"}), 0);
}

TEST_F(ShopTest, SellsAPackForExactlyItsGemsAndRefusesWhatCannotBePaid) {
    OpenShop("_shopButton", {"Coins=0", "Gems=250"});
    Play("tap ShopPage._characterButton\ntap CharacterTabContent._buyButton\nuntil Monolog");
    EXPECT_THAT(VisibleTexts(), Contains("NOT ENOUGH COINS!"));
    EXPECT_THAT(TakeEvents("shop_not_enogh_coins"), SizeIs(1));
    // The refused upgrade must leave the level as it was; levels are stored from 0 and shown from
    // 1.
    EXPECT_EQ(CharacterManager::CurrentCharacterData().CurrentLevel, 0);

    // The first pack uses up all 250 gems and brings 5000 coins, so the second must be refused
    // with a balance of exactly 0.
    Play(
        "tap Monolog\nuntil ShopPage\ntap ShopPage._shopButton\ntap ShopTabContent._items[2]\n"
        "tap ShopTabContent._items[1]\nuntil Monolog");
    EXPECT_THAT(VisibleTexts(), Contains("NOT ENOUGH GEMS!"));
    EXPECT_THAT(TakeEvents("soft_gained "), ElementsAre(R"({"reason":"Shop purchase","count":5000})"));
    EXPECT_EQ(CurrencyManager::Coins(), 5000);
    EXPECT_EQ(CurrencyManager::Gems(), 0);
}

TEST_F(ShopTest, WhatIsBoughtAndUpgradedFightsAfterARelaunch) {
    OpenShop("_characterButton", {"Coins=5000"});
    Select(2);
    EXPECT_THAT(VisibleTexts(), Contains("BUY   900   <q=coins>"));
    EXPECT_EQ(Stat("CharacterTabContent._health"), "115");
    // The first tap buys and the second upgrades, because the same button serves both. The wait
    // lets the upgrade animation finish before the texts are read.
    Play("tap CharacterTabContent._buyButton\ntap CharacterTabContent._buyButton\nwait 1.5");
    EXPECT_EQ(TextOf("CharacterTabContent._upgradeLevelText"), Level(2));
    EXPECT_EQ(Stat("CharacterTabContent._speed"), "5.1 +0.1");

    Select(5);
    // A locked card shows the level that opens it and no price at all.
    EXPECT_THAT(VisibleTexts(),
                AllOf(IsSupersetOf({"8 LEVEL", "Opens at lvl <s=2.2>8</s>"}), Not(Contains(HasSubstr("<q=coins>")))));

    Play("tap ShopPage._weaponButton");
    Select(3);
    Play("tap WeaponTabContent._buyButton\ntap WeaponTabContent._buyButton\ntap WeaponTabContent._buyButton\nwait 1.5");
    EXPECT_EQ(TextOf("WeaponTabContent._upgradeLevelText"), Level(3));
    EXPECT_EQ(Stat("WeaponTabContent._damage"), "36 +6");
    // The character and its upgrade cost 900 + 125, the weapon and its two upgrades 1000 + 240 +
    // 480, which leaves 2255.
    EXPECT_EQ(CurrencyManager::Coins(), 5000 - 900 - 125 - 1000 - 240 - 480);
    EXPECT_THAT(TakeEvents("shop_"), IsSupersetOf({R"(characters_purchased {"name":"Baird"})",
                                                   R"(characters_upgraded {"name":"Baird","level":1})",
                                                   R"(characters_clicked {"name":"SpiritDemon","status":"Locked"})",
                                                   R"(weapon_purchased {"name":"Goblin_Club_01"})",
                                                   R"(weapon_upgraded {"name":"Goblin_Club_01","level":3})"}));

    LaunchToMainPage();
    Play("tap MainPage._levelsButton\nuntil LevelSelectionPopup\ntap LevelSelectionPopup._dungeonButton\nuntil HUD");
    const auto hero = Scenes::FindFirst<Ravelmark::Gameplay::GameInstance>()->Character();
    // One upgrade raised the 115 shown before buying to 120. The weapon likewise fights with its
    // current 36, without the "+6" that the next upgrade would add.
    EXPECT_EQ(hero->GetHealth().Max(), 120);
    EXPECT_TRUE(hero->GetWeapon().IsClub());
    EXPECT_FLOAT_EQ(hero->GetWeapon().GetDamage().Value, 36.0f);
}

TEST_F(ShopTest, SelectingAnotherCardEndsTheUpgradeAnimation) {
    OpenShop("_characterButton", {"Coins=5000"});
    // The wait ends while the upgrade is still animating, so the next card is selected in the
    // middle of it.
    Play("tap CharacterTabContent._buyButton\nwait 0.3");
    Select(1);
    Play("wait 2");
    // Both entries must be std::string, since the list's element type is deduced from them. A
    // leftover animation would overwrite these texts with those of the first card.
    EXPECT_THAT(VisibleTexts(), IsSupersetOf({Level(1), std::string("BUY   400   <q=coins>")}));
    EXPECT_EQ(Stat("CharacterTabContent._health"), "110");
    EXPECT_EQ(CharacterManager::CurrentCharacter(), CharacterTypes::DarkElf) << "only what is owned is equipped";
}

TEST_F(ShopTest, ShowsAVeteransLevels) {
    UseSaves("veteran");
    OpenShop("_characterButton");
    // Taps the cards in order and collects the level text of each. An empty entry is a card
    // without a level; "Lvl 1" doesn't prove ownership, as a card still for sale can show it too.
    const auto levels = [&](const std::string& tab, int cards) {
        std::vector<std::string> shown;
        for (int card = 0; card < cards; ++card) {
            Select(card);
            shown.push_back(TextOf(tab + "._upgradeLevelText"));
        }
        return shown;
    };
    EXPECT_THAT(levels("CharacterTabContent", 6), ElementsAre(Level(8), Level(12), Level(3), Level(1), "", ""));
    Play("tap ShopPage._weaponButton");
    EXPECT_THAT(levels("WeaponTabContent", 9),
                ElementsAre(Level(4), Level(2), "", Level(9), Level(1), "", Level(3), "", ""));
    EXPECT_EQ(WeaponManager::Current(), WeaponType::Wep_Axe_01);
}
