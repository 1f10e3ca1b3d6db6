/*
 * Offers typed calls in place of raw event names, so that callers cannot mistype a name or a key.
 * The functions are static and return nothing, so no object is needed and a caller does not learn
 * whether an event was delivered.
 */
#pragma once

#include <string>

/// One sender for each analytics event. The events' names and keys are fixed by those who read them, misspellings too.
/// `battleNumber` counts the matches started since launch.
class AnalyticsEvents {
public:
    static void SplashLoaderLoading(float duration);

    static void AdsVideorewardSuccess(const std::string& type);
    // Both arguments are strings, so a swapped call compiles and files the reason under "type".
    static void AdsVideorewardDismiss(const std::string& reason, const std::string& type);
    static void AdsInterstitialSuccess(const std::string& type);

    static void SoftGained(const std::string& reason, int count);
    static void DailyRewardClaimed(int day);

    static void ShopCharactersOpened();
    static void ShopCharactersClicked(const std::string& name, const std::string& status);
    static void ShopCharactersPurchased(const std::string& name);
    static void ShopCharactersUpgraded(const std::string& name, int level);
    static void ShopWeaponOpened();
    static void ShopWeaponClicked(const std::string& name, const std::string& status);
    static void ShopWeaponPurchased(const std::string& name);
    static void ShopWeaponUpgraded(const std::string& name, int level);
    static void ShopResourcesOpened();
    static void ShopDailyRewardClaimed();
    static void ShopNotEnoghCoins();

    static void BattleButtonClicked();
    // The two strings are easily swapped: the first is sent as "type", the second as "level_type".
    static void BattleStarted(const std::string& type, const std::string& levelType, int battleNumber);
    static void BattleEnemyKilled(int enemyNumber, int battleNumber);
    static void BattleLevelUp(int level, int battleNumber);
    static void BattleBoosterChoose(const std::string& name, int battleNumber);
    static void BattleBoosterPickedUp(const std::string& name, int battleNumber);
    static void BattleChestOpened(int battleNumber);
    static void BattlePlayerDied(int battleNumber);
    // The score comes first; two swapped integers would compile unnoticed.
    static void BattleEnded(int score, int battleNumber);
    static void BattleExit();
};
