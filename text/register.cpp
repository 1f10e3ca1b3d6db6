#include "text/register.h"

namespace Quorvane {

void RegisterText([[maybe_unused]] Platform::Registry& registry) {}

}  // namespace Quorvane
