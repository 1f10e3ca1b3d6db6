#pragma once

#include "platform/scene/component.h"

namespace Platform {

/// The light that lit materials receive. The directions are those in which the light travels.
struct Lights {
    static void Describe(Fields<Lights>& fields);

    Vector3 keyDirection{0.45f, -0.75f, 0.5f};
    Color keyColor{0.62f, 0.54f, 0.4f};
    Vector3 fillDirection{-0.8f, -0.15f, 0.3f};
    Color fillColor{0.1f, 0.15f, 0.26f};
    Color skyColor{0.58f, 0.6f, 0.66f};      // ambient light from above
    Color groundColor{0.42f, 0.38f, 0.42f};  // and from below
    Color rimColor{0.24f, 0.28f, 0.34f};
};

/// Sets the lights of a scene. Of several, the one that was enabled last holds.
class Lighting final : public Component {
public:
    static void Describe(Fields<Lighting>& fields) { fields.Optional("lights", &Lighting::_lights); }

    /// The defaults when no `Lighting` is enabled.
    static const Lights& Current();

private:
    void OnEnable() override;
    void OnDisable() override;

    Lights _lights;
};

}  // namespace Platform
