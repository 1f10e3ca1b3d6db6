/*
 * Builds names by joining one random syllable from each of three tables, using a random generator
 * of its own.
 */
#include "game/gameplay/match/name_generator.h"

#include <array>

#include "platform/core/global.h"
#include "platform/core/random.h"

namespace NameGenerator {
namespace {

constexpr std::array NameComponentFirst{"Ge", "Me", "Ta", "Bo", "Ke", "Ra", "Ne", "Mi"};
constexpr std::array NameComponentSecond{"oo", "ue", "as", "to", "ra", "me", "io", "so"};
constexpr std::array NameComponentThird{"se", "matt", "lace", "fo", "cake", "end"};

struct Syllables {
    // The upper bound is left out, so the table's size never becomes an index.
    const char* PickFrom(const auto& table) { return table[generator.Range(0, static_cast<int>(table.size()))]; }

    Platform::RandomGenerator generator = Platform::Random::Fork();
};

Platform::Global<Syllables> syllables;

}  // namespace

// For example Ge, oo and se give Geoose. The tables allow 8 x 8 x 6 = 384 names, and nothing here
// prevents a repeat.
std::string Get() {
    std::string name = syllables->PickFrom(NameComponentFirst);
    name += syllables->PickFrom(NameComponentSecond);
    name += syllables->PickFrom(NameComponentThird);
    return name;
}

}  // namespace NameGenerator
