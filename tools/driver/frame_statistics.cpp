/*
 * Collects the cost of each frame between BeginFrame and EndFrame, which have to be called in
 * pairs around one engine step. Report condenses the samples into figures and then resets the
 * object, so that the next report starts from nothing.
 */
#include "tools/driver/frame_statistics.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/render/graphics.h"
#include "tools/driver/allocation_count.h"

namespace Drive {
namespace {

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Rounded(double value) { return std::round(value * 1e4) / 1e4; }

}  // namespace

void FrameStatistics::BeginFrame() {
    _allocationsAtStart = AllocationCount();
    _frameStart = Clock::now();
}

void FrameStatistics::EndFrame() {
    const double frameMs = MillisecondsSince(_frameStart);
    _allocations += AllocationCount() - _allocationsAtStart;
    const Platform::DrawStatistics& drawing = Platform::Graphics::Statistics();
    _maxDrawCalls = std::max(_maxDrawCalls, drawing.drawCalls);
    _drawMs += drawing.milliseconds;
    // The time spent drawing is taken off here and summed separately, so the two means do not
    // overlap.
    _simulationMs.push_back(static_cast<float>(frameMs - drawing.milliseconds));
}

void FrameStatistics::Report(Platform::Data& report) {
    // With no frames measured, one zero sample keeps the division and back() valid.
    if (_simulationMs.empty()) _simulationMs.push_back(0.0f);
    std::ranges::sort(_simulationMs);
    const auto frames = static_cast<double>(_simulationMs.size());
    report.Set("sim_ms_mean", Rounded(std::accumulate(_simulationMs.begin(), _simulationMs.end(), 0.0) / frames));
    // The index is rounded down: of 200 sorted samples it is 199 * 99 / 100 = 197, the third
    // largest.
    report.Set("sim_ms_p99", Rounded(_simulationMs[(_simulationMs.size() - 1) * 99 / 100]));
    report.Set("sim_ms_max", Rounded(_simulationMs.back()));
    report.Set("draw_ms_mean", Rounded(_drawMs / frames));
    report.Set("draw_calls_max", _maxDrawCalls);
    report.Set("allocations_per_frame", Rounded(static_cast<double>(_allocations) / frames));
    *this = {};
}

}  // namespace Drive
