#include "game/gameplay/register.h"

namespace Ravelmark {

void RegisterGameplay([[maybe_unused]] Platform::Registry& registry) {}

}  // namespace Ravelmark
