/*
 * Names the kinds of pick-up, which key their pool and select the buff.
 */
#pragma once

namespace Ravelmark::Gameplay {

enum class PickUpType { SpeedUp, Heal, MegaDamage, FastRecharge, QuickHeal };

}  // namespace Ravelmark::Gameplay
