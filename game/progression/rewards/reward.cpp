/*
 * Rolls the amount in a chest and rounds it to a multiple of five.
 */
#include "game/progression/rewards/reward.h"

#include "game/progression/saturating.h"
#include "platform/core/random.h"

void BaseChestLoot::SetCount() { Count = Round(Platform::Random::Range(MinCount, MaxCount)); }

int BaseChestLoot::Round(int value) {
    constexpr double Step = 5.0;
    // The double step keeps the fraction for rounding: 172 / 5 is 34.4, which gives 170. A roll of
    // 299 becomes 300, so a count can equal MaxCount.
    return Saturating::Narrow(Step * std::round(value / Step));
}
