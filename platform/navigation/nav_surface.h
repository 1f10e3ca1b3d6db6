#pragma once

#include "platform/scene/component.h"

namespace Platform {

/// Builds the navigation mesh when it wakes, from the fixed solid colliders on its layers; the floor is at its own
/// height. There is one mesh at a time, and it goes with its surface.
class NavSurface final : public Component {
public:
    static void Describe(Fields<NavSurface>& fields) {
        fields.Required("size", &NavSurface::_size);
        fields.Optional("layers", &NavSurface::_layers);
        fields.Optional("agentRadius", &NavSurface::_agentRadius);
        fields.Optional("agentHeight", &NavSurface::_agentHeight);
    }

    /// The stretch of floor that the mesh may cover.
    Bounds Area() const { return {GetTransform().Position(), {_size.x, 0.0f, _size.y}}; }

private:
    void OnWake() override;
    void OnDestroy() override;

    Vector2 _size;  // along x and z
    LayerMask _layers = LayerMask::Everything();
    float _agentRadius = 0.5f;
    float _agentHeight = 2.0f;
};

}  // namespace Platform
