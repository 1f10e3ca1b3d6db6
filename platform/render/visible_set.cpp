/*
 * Builds the draw list of one camera in three steps. Gather tests the enabled renderers against
 * the culling mask and the frustum, and Add makes an item for each material that has something to
 * show. The items are then sorted and drawn one by one into the list. They hold plain pointers to
 * renderers, so they are of use only during the call.
 */
#include "platform/render/visible_set.h"

#include <tuple>

#include "platform/render/frustum.h"

namespace Platform {

namespace {

bool Shows(const Material& material, const PropertyBlock& overrides) {
    const Shader& shader = material.GetShader();
    const Vector4* gate = shader.hiddenWithout ? material.Resolve(*shader.hiddenWithout, overrides) : nullptr;
    // A gate property that is found nowhere hides nothing; one that is found must have an x above
    // 0.
    return shader.program && (!gate || gate->x > 0.0f);
}

}  // namespace

void VisibleSet::Gather(const Camera& camera, DrawList& list) {
    const Transform& eye = camera.GetTransform();
    const View view{camera.ViewProjection(), eye.Position(), eye.Right(), eye.Up(), eye.Forward()};
    const Frustum frustum(view.viewProjection);

    _items.clear();
    for (const Renderer* renderer : Renderer::Enabled()) {
        if (!camera.CullingMask().Contains(renderer->GetObject().Layer())) continue;
        const Bounds bounds = renderer->WorldBounds();
        if (frustum.Touches(bounds)) Add(*renderer, bounds, view);
    }
    // A tie falls through to the next key. Creation order and material index come last, so that
    // equal depths don't swap places between frames.
    std::ranges::sort(_items, {}, [](const Item& item) {
        return std::tie(item.queue, item.sortingLayer, item.sortingOrder, item.depthRank, item.creationOrder,
                        item.materialIndex);
    });

    list.Reset(view);
    for (const Item& item : _items) {
        list.BeginItem(*item.renderer->SharedMaterials()[item.materialIndex], item.renderer->GetPropertyBlock());
        Log::Guarded([&] { item.renderer->Draw(list); });
        list.EndItem();
    }
}

void VisibleSet::Add(const Renderer& renderer, const Bounds& bounds, const View& view) {
    const std::span materials = renderer.SharedMaterials();
    for (std::size_t index = 0; index < materials.size(); ++index) {
        if (!materials[index] || !Shows(*materials[index], renderer.GetPropertyBlock())) continue;
        Item item{.queue = materials[index]->GetShader().queue,
                  .creationOrder = renderer.CreationOrder(),
                  .materialIndex = index,
                  .renderer = &renderer};
        // Before the blended queue, layer and order keep their defaults and tie, which leaves
        // depth to decide. Nearest first lets the depth test reject hidden pixels early.
        if (item.queue < Shader::BlendedQueue) {
            item.depthRank = glm::dot(bounds.center - view.position, view.forward);
        } else {
            item.sortingLayer = renderer.GetSortingLayer();
            item.sortingOrder = renderer.SortingOrder();
            // The sign turns the order round: depths of 2 and 10 become -2 and -10, so the farther
            // one is drawn first.
            item.depthRank = -glm::dot(renderer.GetTransform().Position() - view.position, view.forward);
        }
        // NaN compares false with everything, which would break the ordering that the sort relies
        // on.
        if (!std::isnan(item.depthRank)) _items.push_back(item);
    }
}

}  // namespace Platform
