/*
 * Passes one registry through the six layers in turn, so that foundation, text and UI are
 * registered before progression, gameplay and screens.
 */
#include "app/game.h"

#include "foundation/register.h"
#include "game/gameplay/register.h"
#include "game/progression/register.h"
#include "game/screens/register.h"
#include "text/register.h"
#include "ui/register.h"

namespace Ravelmark {

void RegisterGame(Platform::Registry& registry) {
    Quorvane::RegisterFoundation(registry);
    Quorvane::RegisterText(registry);
    Quorvane::RegisterUI(registry);
    RegisterProgression(registry);
    RegisterGameplay(registry);
    RegisterScreens(registry);
}

}  // namespace Ravelmark
