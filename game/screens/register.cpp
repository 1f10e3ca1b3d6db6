#include "game/screens/register.h"

namespace Ravelmark {

void RegisterScreens([[maybe_unused]] Platform::Registry& registry) {}

}  // namespace Ravelmark
