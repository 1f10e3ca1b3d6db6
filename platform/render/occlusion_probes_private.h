#pragma once

#include <vector>

#include "platform/render/gpu_resources_private.h"

namespace Platform {

/// Saves the draw calls of things that seldom show, as the silhouettes of fighters in the open do not: one that
/// changed no pixel is left out for the next few frames, and then tried again.
class OcclusionProbes {
public:
    void NextFrame();

    /// Whether to draw the thing now. If so, `End` follows its draw call. `identity` is only compared.
    bool Begin(const void* identity, const GlContext& context);
    void End();

private:
    struct Probe {
        const void* identity;
        GlObject query;
        std::uint64_t lastWanted = 0;  // a frame
        bool isAwaited = false;
        bool showed = true;
    };

    std::vector<Probe> _probes;
    std::uint64_t _frame = 0;
    bool _isMeasuring = false;
};

}  // namespace Platform
