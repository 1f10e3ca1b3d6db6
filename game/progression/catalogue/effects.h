#pragma once

#include <string_view>

#include "foundation/fx/fx.h"

/// The names of the rows in the effect table.
namespace Effects {

namespace Battle {
inline constexpr std::string_view BloodSplatDirectional = "BloodSplatDirectional";
inline constexpr std::string_view BloodSplatCritical = "BloodSplatCritical";
inline constexpr std::string_view MagicSoftExplosionBlue = "MagicSoftExplosionBlue";
}  // namespace Battle

namespace Others {
inline constexpr std::string_view FlightCoins = "FlightCoins";
inline constexpr std::string_view FlightGems = "FlightGems";
}  // namespace Others

}  // namespace Effects

namespace EffectGroups {
inline const EffectGroup Battle{"Battle"};
inline const EffectGroup Others{"Others"};
}  // namespace EffectGroups
