/*
 * Keeps the enabled Lighting components in the order in which they were enabled, and answers with
 * the lights of the last, or with built-in defaults.
 */
#include "platform/render/lighting.h"

#include "platform/core/global.h"

namespace Platform {

namespace {

Global<std::vector<const Lighting*>> enabledLightings;

}  // namespace

void Lights::Describe(Fields<Lights>& fields) {
    fields.Optional("keyDirection", &Lights::keyDirection);
    fields.Optional("keyColor", &Lights::keyColor);
    fields.Optional("fillDirection", &Lights::fillDirection);
    fields.Optional("fillColor", &Lights::fillColor);
    fields.Optional("skyColor", &Lights::skyColor);
    fields.Optional("groundColor", &Lights::groundColor);
    fields.Optional("rimColor", &Lights::rimColor);
}

const Lights& Lighting::Current() {
    static constexpr Lights Defaults;
    return enabledLightings->empty() ? Defaults : enabledLightings->back()->_lights;
}

void Lighting::OnEnable() { enabledLightings->push_back(this); }
// Components may be disabled in any order: with A and B enabled, disabling B brings back A's
// lights.
void Lighting::OnDisable() { std::erase(*enabledLightings, this); }

}  // namespace Platform
