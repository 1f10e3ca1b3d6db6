#pragma once

#include <string>

namespace NameGenerator {

/// A name of three random syllables.
std::string Get();

}  // namespace NameGenerator
