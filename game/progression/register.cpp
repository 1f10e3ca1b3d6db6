/*
 * Provides the registration hook for the progression code; it registers nothing.
 */
#include "game/progression/register.h"

namespace Ravelmark {

void RegisterProgression([[maybe_unused]] Platform::Registry& registry) {}

}  // namespace Ravelmark
