/*
 * Skips the draw calls of things whose last finished GPU query found no visible sample. Begin
 * decides and opens a query, End closes it after the draw call, and NextFrame gathers finished
 * answers for later frames to go by.
 */
#include "platform/render/occlusion_probes_private.h"

namespace Platform {

namespace {

constexpr std::uint64_t FramesBetweenTries = 5;

}  // namespace

void OcclusionProbes::NextFrame() {
    std::erase_if(_probes, [&](const Probe& probe) { return probe.lastWanted != _frame; });
    ++_frame;
    for (Probe& probe : _probes) {
        GLuint answer = GL_FALSE;
        // Asking for a result before it is available would make the CPU wait for the GPU.
        if (probe.isAwaited) glGetQueryObjectuiv(probe.query.Name(), GL_QUERY_RESULT_AVAILABLE, &answer);
        if (!answer) continue;
        glGetQueryObjectuiv(probe.query.Name(), GL_QUERY_RESULT, &answer);
        probe.showed = answer != GL_FALSE;
        probe.isAwaited = false;
    }
}

bool OcclusionProbes::Begin(const void* identity, const GlContext& context) {
    auto probe = std::ranges::find(_probes, identity, &Probe::identity);
    if (probe == _probes.end()) probe = _probes.insert(probe, {identity, GlObject::Query(context)});
    probe->lastWanted = _frame;

    // They take turns, so that every frame costs about the same.
    const bool hasItsTurn = (_frame + (probe - _probes.begin())) % FramesBetweenTries == 0;
    // A hidden thing at index 2 is tried in frames 3, 8, 13 and so on.
    if (!probe->showed && !hasItsTurn) return false;

    // A query still awaited is not begun again, as that would discard its result; the thing is
    // drawn unmeasured.
    _isMeasuring = !std::exchange(probe->isAwaited, true);
    if (_isMeasuring) glBeginQuery(GL_ANY_SAMPLES_PASSED, probe->query.Name());
    return true;
}

void OcclusionProbes::End() {
    if (std::exchange(_isMeasuring, false)) glEndQuery(GL_ANY_SAMPLES_PASSED);
}

}  // namespace Platform
