#pragma once

#include "platform/render/mesh_renderer.h"

namespace Ravelmark::Gameplay {

/// A red ring in its object's plane that fades in as a warning and then shrinks away. It starts switched off.
class CircleOutline final : public Platform::Component {
public:
    static void Describe(Platform::Fields<CircleOutline>& fields) {
        fields.Required("Radius", &CircleOutline::_radius);
        fields.Required("Width", &CircleOutline::_width);
        fields.Required("Resolution", &CircleOutline::_resolution);
    }

    void GenerateMesh();
    Platform::Routine SetRedColor();
    void SetClearColor();

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    Platform::MeshRenderer& Renderer() const { return *GetComponent<Platform::MeshRenderer>(); }

    float _radius = 0.0f;
    float _width = 0.0f;
    int _resolution = 0;  // segments
};

}  // namespace Ravelmark::Gameplay
