/*
 * Works out health, speed and upgrade price from a roster row and a level.
 */
#include "game/progression/characters/unit_data.h"

#include "game/progression/saturating.h"

namespace {

// Shares add up and do not compound: 0.05 per level at level 3 gives 1.15, so a base health of 100
// becomes 115.
double Growth(float sharePerLevel, double level) { return sharePerLevel * level + 1.0; }

}  // namespace

UnitData::UnitData(const CharacterData& data, int level, std::string name)
    : Health(Saturating::Truncate(Growth(data.UpgradeData.HealthPercent, level) * data.Health)),
      Speed(static_cast<float>(Growth(data.UpgradeData.SpeedPercent, level) * data.Speed)),
      CurrentLevel(level),
      BaseData(&data),
      Name(std::move(name)) {}

int UnitData::NextLevelHealth() const {
    const double share = BaseData->UpgradeData.HealthPercent;
    return Saturating::Add(Health, Saturating::Truncate(share * BaseData->Health));
}

float UnitData::NextLevelSpeed() const { return Speed + BaseData->Speed * BaseData->UpgradeData.SpeedPercent; }

int UnitData::UpgradeCost() const {
    const UnitUpgradeData& upgrade = BaseData->UpgradeData;
    // Priced by the level being bought: from level 0, a share of 0.25 and a base cost of 100 give
    // 125. Adding 1.0 makes the sum a double, so it cannot overflow.
    return Saturating::Truncate(Growth(upgrade.CostPercent, CurrentLevel + 1.0) * upgrade.BaseCost);
}
