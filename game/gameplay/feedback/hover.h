#pragma once

#include "platform/scene/component.h"

namespace Ravelmark::Gameplay {

/// Bobs and turns its object, so that it catches the eye.
class Hover final : public Platform::Component {
public:
    static void Describe(Platform::Fields<Hover>& fields) {
        fields.Optional("_height", &Hover::_height);
        fields.Optional("_period", &Hover::_period);
        fields.Optional("_spin", &Hover::_spin);
    }

private:
    void OnUpdate() override;

    float _height = 0.1f;  // above and below its parent
    float _period = 1.6f;  // seconds
    float _spin = 120.0f;  // degrees a second
};

}  // namespace Ravelmark::Gameplay
