#include "platform/core/global.h"

#include <vector>

namespace Platform {
namespace {

struct Tracked {
    void* global;
    void (*reset)(void*);
};

constinit std::vector<Tracked> tracked;

}  // namespace

void Detail::TrackGlobal(void* global, void (*reset)(void*)) { tracked.push_back({global, reset}); }

void ResetGlobals() {
    // One value's destructor may bring another back to life, which then joins the list again.
    while (!tracked.empty()) {
        const Tracked newest = tracked.back();
        tracked.pop_back();
        newest.reset(newest.global);
    }
}

}  // namespace Platform
