#include "foundation/register.h"

namespace Quorvane {

void RegisterFoundation([[maybe_unused]] Platform::Registry& registry) {}

}  // namespace Quorvane
