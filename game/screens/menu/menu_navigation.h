#pragma once

#include "platform/async/task.h"

/// The ways out of the main menu, which several of its controls share.
namespace MenuNavigation {

/// The values are the shop page's "shopTab".
enum class ShopSection { Characters = 0, Weapons = 1, Resources = 2 };

/// The values are the arenas' build indices.
enum class Arena { Dungeon = 3, Coliseum = 4 };

/// Nothing while the shop is open already.
void OpenShop(ShopSection section);

/// Clears the menu's stage and opens the HUD, which loads the arena.
void StartMatch(Arena arena);

/// For what the main page offers unasked: waits until no popup is up. False if the player has left the page by then,
/// perhaps for a match; the offer is made again when the page next opens.
Platform::Task<bool> WaitForIdleMainPage();

}  // namespace MenuNavigation
