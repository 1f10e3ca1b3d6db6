// libFuzzer target for the data files' reader; tools/fuzz/run builds and runs it.
#include <cstdlib>

#include "game/progression/storage/nrbf.h"
#include "game/progression/storage/save_format.h"

namespace {

/// Any bytes are either refused with a FormatError, or load to something that survives a save and a load.
template <class Root>
void Check(std::span<const std::uint8_t> bytes) {
    Root loaded;
    try {
        loaded = SaveFormat::Decode<Root>(bytes);
    } catch (const Nrbf::FormatError&) {
        return;
    }
    constexpr std::size_t SureToFitReaderLimits = 16'000;  // bytes
    const std::vector<std::uint8_t> saved = SaveFormat::Encode(loaded);
    if (saved.size() > SureToFitReaderLimits) return;
    if (SaveFormat::Encode(SaveFormat::Decode<Root>(saved)) != saved) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Check<CharacterLevels>({data, size});
    Check<WeaponRecords>({data, size});
    Check<RewardList>({data, size});
    return 0;
}
