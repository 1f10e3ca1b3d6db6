#pragma once

#include "ui/core/element.h"

namespace Ravelmark::Gameplay {

/// An element that lives in the arena rather than on a screen.
class Entity : public Quorvane::UI::Element {};

}  // namespace Ravelmark::Gameplay
