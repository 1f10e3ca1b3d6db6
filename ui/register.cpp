#include "ui/register.h"

namespace Quorvane {

void RegisterUI([[maybe_unused]] Platform::Registry& registry) {}

}  // namespace Quorvane
