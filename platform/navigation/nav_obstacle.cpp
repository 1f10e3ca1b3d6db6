/*
 * Adds the obstacle to the navigation world when enabled and removes it when disabled.
 */
#include "platform/navigation/nav_obstacle.h"

#include "platform/navigation/nav_world_private.h"

namespace Platform {

void NavObstacle::OnEnable() { NavWorld::Instance->Add(*this); }

void NavObstacle::OnDisable() { NavWorld::Instance->Remove(*this); }

}  // namespace Platform
