#pragma once

#include "platform/core/random.h"

namespace ArrayExtensions {

/// Throws for an empty sequence.
template <class Items>
auto& GetRandomElement(Items& items) {
    return Platform::Random::Pick(items);
}

}  // namespace ArrayExtensions

namespace ListExtensions {
using ArrayExtensions::GetRandomElement;
}
