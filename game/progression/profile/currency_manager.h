#pragma once

#include <optional>

#include "platform/core/event.h"
#include "platform/core/global.h"
#include "platform/core/maths.h"

/// The wallet. The preferences hold the only copy of the balances.
class CurrencyManager {
public:
    using Position = std::optional<Platform::Vector3>;

    /// The change, the new balance, and where in the world the money came from, if anywhere.
    using ChangeEvent = Platform::Event<int, int, Position>;

    static inline Platform::Global<ChangeEvent> CoinsChanged;
    static inline Platform::Global<ChangeEvent> GemsChanged;

    static int Coins();
    static int Gems();

    /// Nothing happens when the balance is that already.
    static void SetCoins(int balance);
    static void SetGems(int balance);

    /// Takes the value's magnitude; false, and nothing changes, when the balance is smaller.
    static bool SpendCoins(int value);
    static bool SpendGems(int value);

    /// Always raises the event. The balance stops at the ends of the integer range.
    static void AddCoins(int value, Position position = {});
    static void AddGems(int value, Position position = {});
};
