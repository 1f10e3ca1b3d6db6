/*
 * Runs both wallets through one Currency type that differs only in key, starting balance and
 * event. Balances are read from the preferences on each call, with nothing cached. Set, Spend and
 * Add all end in Store, which writes the new balance and then raises the event, so listeners
 * already read the new amount.
 */
#include "game/progression/profile/currency_manager.h"

#include "game/progression/saturating.h"
#include "platform/storage/preferences.h"

using namespace Platform;

namespace {

struct Currency {
    int Balance() const { return Preferences::GetInt(key, startingBalance); }

    void Store(int balance, const CurrencyManager::Position& position) const {
        // Has to come before the write: Balance reads the preferences, so afterwards the
        // difference would be 0.
        const int delta = Saturating::Subtract(balance, Balance());
        Preferences::SetInt(key, balance);
        changed->Raise(delta, balance, position);
    }

    void Set(int balance) const {
        if (balance != Balance()) Store(balance, {});
    }

    bool Spend(int value) const {
        // Worked out in 64 bits, since the magnitude of the smallest int does not fit an int. With
        // 100 in the purse, both 30 and -30 leave 70.
        const std::int64_t left = Balance() - std::abs(std::int64_t{value});
        if (left < 0) return false;
        Set(static_cast<int>(left));
        return true;
    }

    void Add(int value, const CurrencyManager::Position& position) const {
        // Bypasses Set, whose check for an unchanged balance would swallow the event when 0 is
        // added.
        Store(Saturating::Add(Balance(), value), position);
    }

    std::string_view key;
    int startingBalance;
    Global<CurrencyManager::ChangeEvent>& changed;
};

constexpr Currency CoinPurse{"Coins", 100, CurrencyManager::CoinsChanged};
constexpr Currency GemPurse{"Gems", 10, CurrencyManager::GemsChanged};

}  // namespace

int CurrencyManager::Coins() { return CoinPurse.Balance(); }
int CurrencyManager::Gems() { return GemPurse.Balance(); }

void CurrencyManager::SetCoins(int balance) { CoinPurse.Set(balance); }
void CurrencyManager::SetGems(int balance) { GemPurse.Set(balance); }

bool CurrencyManager::SpendCoins(int value) { return CoinPurse.Spend(value); }
bool CurrencyManager::SpendGems(int value) { return GemPurse.Spend(value); }

void CurrencyManager::AddCoins(int value, Position position) { CoinPurse.Add(value, position); }
void CurrencyManager::AddGems(int value, Position position) { GemPurse.Add(value, position); }
