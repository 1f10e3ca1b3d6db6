/*
 * Grows a box of no size at the transform's position around each renderer, so with nothing to
 * enclose the result is that single point.
 */
#include "ui/extensions/scene_extensions.h"

#include "platform/render/renderer.h"

using namespace Platform;

Bounds RendererBoundsExtensions::GetRendererBounds(const Transform& transform) {
    Bounds bounds{transform.Position(), {}};
    const auto enclose = [&](const Renderer& renderer) {
        if (!renderer.IsParticleRenderer()) bounds.Enclose(renderer.WorldBounds());
    };
    transform.GetObject().ForEachComponentInChildren<Renderer>(enclose, Search::IncludeInactive);
    return bounds;
}
