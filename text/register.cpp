/*
 * Adds the text component to the registry it is given.
 */
#include "text/register.h"

#include "text/text.h"

namespace Quorvane {

void RegisterText(Platform::Registry& registry) { registry.AddComponent<UI::Text>(); }

}  // namespace Quorvane
