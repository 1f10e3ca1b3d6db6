#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/progression/characters/character_types.h"
#include "game/progression/weapons/weapon_type.h"

/// The names are part of preference keys.
enum class RewardType : std::int32_t { Coins = 0, Chest = 1, Weapon = 2, Character = 3, BattleMode = 4 };

enum class ChestLoot : std::int32_t { Coins = 0 };

/// One step of a level's reward track.
class BaseReward {
public:
    virtual ~BaseReward() = default;
    virtual RewardType Type() const = 0;

    bool IsCompleted = false;  // claimed
};

/// Rewards are shared: the one that a popup claims is the one in the track.
using RewardList = std::vector<std::shared_ptr<BaseReward>>;

/// Something inside a chest, whose amount is rolled when the track is made.
struct BaseChestLoot {
    /// Rolls `Count`.
    void SetCount();

    /// To the nearest multiple of five.
    static int Round(int value);

    ChestLoot Loot = ChestLoot::Coins;
    int MinCount = 0;
    int MaxCount = 0;  // excluded from the roll
    int Count = 0;
};

class CoinsReward final : public BaseReward {
public:
    explicit CoinsReward(int count = 0) : Count(count) {}
    RewardType Type() const override { return RewardType::Coins; }

    int Count;
};

class ChestReward final : public BaseReward {
public:
    explicit ChestReward(std::vector<BaseChestLoot> loots = {}) : Loots(std::move(loots)) {}
    RewardType Type() const override { return RewardType::Chest; }

    std::vector<BaseChestLoot> Loots;  // only the first is paid
};

/// Announces a weapon that the level unlocks; it does not grant it.
class WeaponReward final : public BaseReward {
public:
    explicit WeaponReward(::WeaponType type = ::WeaponType::None) : WeaponType(type) {}
    RewardType Type() const override { return RewardType::Weapon; }

    ::WeaponType WeaponType;
};

/// Announces a character that the level unlocks; it does not grant it.
class CharacterReward final : public BaseReward {
public:
    explicit CharacterReward(CharacterTypes type = CharacterTypes::DarkElf) : CharacterType(type) {}
    RewardType Type() const override { return RewardType::Character; }

    CharacterTypes CharacterType;
};

/// Announces the second match mode.
class BattleModeReward final : public BaseReward {
public:
    RewardType Type() const override { return RewardType::BattleMode; }
};
