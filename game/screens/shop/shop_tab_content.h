/*
 * Holds the fixed list of offers beside the tiles that show them, matched by index.
 */
#pragma once

#include <array>
#include <chrono>

#include "game/screens/shop/shop_item.h"
#include "ui/widgets/tabs.h"

/// The resources tab: packs of coins for gems, and free coins once each UTC day.
class ShopTabContent final : public Quorvane::UI::TabContent {
public:
    // The last claim is stored under this key, so renaming it would forget that claim.
    static constexpr std::string_view RewardKey = "ShopDailyReward";

    static void Describe(Platform::Fields<ShopTabContent>& fields) {
        fields.Required("_items", &ShopTabContent::_items);
    }

    bool CanGetReward() const;

private:
    // Each paid pack gives 20 coins a gem, as in 5000 / 250.
    static constexpr std::array<ShopData, 4> _data{{
        {TypePurchased::Daily, 100, 0},
        {TypePurchased::Coins, 1000, 50},
        {TypePurchased::Coins, 5000, 250},
        {TypePurchased::Coins, 10000, 500},
    }};

    void OnInit() override;

    void OnClick(ShopItem& item);
    void BuyPack(ShopItem& item);
    void ClaimFreeCoins(ShopItem& item);

    // Needs at least one tile for each offer; with fewer, OnInit sets up none of them.
    std::vector<Platform::Ref<ShopItem>> _items;

    std::chrono::sys_days _dateLastReward;
};
