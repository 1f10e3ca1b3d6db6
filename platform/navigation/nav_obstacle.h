#pragma once

#include "platform/scene/component.h"

namespace Platform {

/// Carves a round hole into the navigation mesh while it is enabled, where it stood when it was.
class NavObstacle final : public Component {
public:
    static void Describe(Fields<NavObstacle>& fields) { fields.Optional("radius", &NavObstacle::_radius); }

    float Radius() const { return _radius; }

private:
    void OnEnable() override;
    void OnDisable() override;

    float _radius = 0.5f;
};

}  // namespace Platform
