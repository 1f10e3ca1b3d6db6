#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

#include "platform/resources/data.h"

namespace Drive {

/// Measures what frames cost, leaving out whatever happens between them.
class FrameStatistics {
public:
    void BeginFrame();
    void EndFrame();

    /// Adds the figures for the frames since the last report to a JSON object, and starts afresh.
    void Report(Platform::Data& report);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _frameStart;
    std::uint64_t _allocationsAtStart = 0;

    std::vector<float> _simulationMs;
    double _drawMs = 0.0;
    int _maxDrawCalls = 0;
    std::uint64_t _allocations = 0;
};

}  // namespace Drive
