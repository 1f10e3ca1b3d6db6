#pragma once

#include <span>

#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace Platform {

class DrawList;

/// Blended things are drawn by sorting layer, then by sorting order, then from far to near, then as they were created.
enum class SortingLayer { Ground, Default, Foreground };

/// Something that cameras draw, while it is enabled: once with each of its materials.
class Renderer : public Component {
public:
    static void Describe(Fields<Renderer>& fields);

    /// The enabled renderers, in no particular order.
    static std::span<Renderer* const> Enabled();

    /// In world space; right for a renderer that is switched off too. Cameras skip what lies outside their view.
    virtual Bounds WorldBounds() const = 0;

    /// Particles are left out when the extent of a hierarchy is measured.
    virtual bool IsParticleRenderer() const { return false; }

    std::span<const Asset<Material>> SharedMaterials() const { return _materials; }

    /// The first material; null when there is none.
    Asset<Material> SharedMaterial() const { return _materials.empty() ? nullptr : _materials.front(); }

    /// Makes it the only material.
    void SetSharedMaterial(Asset<Material> material);

    /// A material to change for this renderer alone: a shared one is first replaced by a copy.
    /// Throws when there is none at that index.
    Material& OwnMaterial(std::size_t index = 0);

    const PropertyBlock& GetPropertyBlock() const { return _properties; }
    void SetPropertyBlock(const PropertyBlock& block) { _properties = block; }

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    SortingLayer GetSortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(SortingLayer layer) { _sortingLayer = layer; }

    /// An unknown name means the default layer.
    void SetSortingLayerName(std::string_view name);

    /// Adds the geometry, for one camera and one material. Never called in a frame that is not drawn.
    virtual void Draw(DrawList& list) const = 0;

protected:
    /// An override must call these.
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Asset<Material>> _materials;
    SortingLayer _sortingLayer = SortingLayer::Default;
    int _sortingOrder = 0;

    PropertyBlock _properties;
    std::size_t _enabledIndex = 0;
};

}  // namespace Platform
