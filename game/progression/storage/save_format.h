#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "game/progression/characters/character_types.h"
#include "game/progression/rewards/reward.h"
#include "game/progression/weapons/weapon_data.h"
#include "platform/containers/ordered_map.h"

/// The upgrade level of each owned character.
using CharacterLevels = Platform::OrderedMap<CharacterTypes, int>;

/// One record a weapon; only its level is stored.
using WeaponRecords = Platform::OrderedMap<WeaponType, Ravelmark::Gameplay::WeaponData>;

/// The three kinds of data file, to and from their bytes.
namespace SaveFormat {

std::vector<std::uint8_t> Encode(const CharacterLevels& levels);
std::vector<std::uint8_t> Encode(const WeaponRecords& records);
std::vector<std::uint8_t> Encode(const RewardList& rewards);

/// Throws an Nrbf::FormatError when the bytes are damaged or hold another kind of file.
template <class Root>
Root Decode(std::span<const std::uint8_t> bytes) = delete;

template <>
CharacterLevels Decode<CharacterLevels>(std::span<const std::uint8_t> bytes);
template <>
WeaponRecords Decode<WeaponRecords>(std::span<const std::uint8_t> bytes);
template <>
RewardList Decode<RewardList>(std::span<const std::uint8_t> bytes);

}  // namespace SaveFormat
