/*
 * Keeps the list of enabled renderers that VisibleSet walks, and the materials of each. OnEnable
 * appends the renderer and notes its index, by which OnDisable takes it out without a search, so
 * the two calls must alternate.
 */
#include "platform/render/renderer.h"

#include "platform/core/global.h"

namespace Platform {

namespace {

Global<std::vector<Renderer*>> enabledRenderers;

}  // namespace

void Renderer::Describe(Fields<Renderer>& fields) {
    fields.Optional("materials", &Renderer::_materials);
    fields.Optional("sortingLayer", &Renderer::_sortingLayer);
    fields.Optional("sortingOrder", &Renderer::_sortingOrder);
}

std::span<Renderer* const> Renderer::Enabled() { return *enabledRenderers; }

void Renderer::SetSharedMaterial(Asset<Material> material) {
    _materials.clear();
    if (material) _materials.push_back(std::move(material));
}

Material& Renderer::OwnMaterial(std::size_t index) {
    if (index >= _materials.size() || !_materials[index]) {
        throw std::out_of_range(fmt::format("The renderer of {} has no material {}", GetObject().Name(), index));
    }
    Asset<Material>& material = _materials[index];
    // A use count above one means that something else holds the material too, so a copy takes its
    // slot here.
    if (material.use_count() > 1) material = material->Clone();
    return *material;
}

void Renderer::SetSortingLayerName(std::string_view name) {
    _sortingLayer = ParseEnum<SortingLayer>(name).value_or(SortingLayer::Default);
}

void Renderer::OnEnable() {
    _enabledIndex = enabledRenderers->size();
    enabledRenderers->push_back(this);
}

void Renderer::OnDisable() {
    // The last renderer fills the gap: taking index 1 out of A, B, C, D leaves A, D, C. Its own
    // index has to follow it.
    Renderer* last = enabledRenderers->back();
    last->_enabledIndex = _enabledIndex;
    (*enabledRenderers)[_enabledIndex] = last;
    enabledRenderers->pop_back();
}

}  // namespace Platform
