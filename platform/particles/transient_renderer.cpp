/*
 * Advances the awake renderers once in each particles stage, through one shared list. Awakening
 * enters a renderer in the list, while resting only clears a flag; the sweep at the end of the
 * pass removes those at rest, so the list does not shrink while it is being walked.
 */
#include "platform/particles/transient_renderer.h"

#include "platform/core/global.h"
#include "platform/core/time.h"
#include "platform/engine/registry.h"
#include "platform/particles/particle_system.h"
#include "platform/particles/trail_renderer.h"

namespace Platform {
namespace {

Global<std::vector<Ref<TransientRenderer>>> awake;

}  // namespace

void TransientRenderer::Awaken() {
    if (_isAwake || !IsActiveAndEnabled()) return;
    _isAwake = true;
    Renderer::OnEnable();
    // A renderer that rests and awakens again before the next sweep is still in the list, and must
    // not be entered twice.
    if (!std::exchange(_isListed, true)) awake->emplace_back(this);
}

void TransientRenderer::Rest() {
    if (std::exchange(_isAwake, false)) Renderer::OnDisable();
}

void TransientRenderer::AdvanceAll() {
    // By index: the report of one effect's end may start another.
    for (std::size_t index = 0; index < awake->size(); ++index) {
        TransientRenderer* renderer = (*awake)[index].Get();
        if (renderer && renderer->_isAwake) renderer->Advance(Time::Delta());
    }
    // The test also writes `_isListed` back, so that a renderer dropped here is entered again when
    // it next awakens.
    std::erase_if(*awake, [](const Ref<TransientRenderer>& renderer) {
        return !renderer || !(renderer->_isListed = renderer->_isAwake);
    });
}

void RegisterParticles(Registry& registry) {
    registry.AddComponents<ParticleSystem, TrailRenderer>();
    registry.OnStage(Stage::Particles, &TransientRenderer::AdvanceAll);
}

}  // namespace Platform
