#pragma once

#include <string>

#include "platform/resources/spare_asset.h"
#include "platform/resources/template.h"

/// Effects that can be released together. In data, its name.
struct EffectGroup {
    static EffectGroup FromData(const Platform::Data& data) { return {data.AsString()}; }

    std::string Name;
};

/// One row of the effect table.
struct Fx {
    static void Describe(Platform::Fields<Fx>& fields) {
        fields.Optional("Template", &Fx::Template);
        fields.Optional("Group", &Fx::Group);
        fields.Optional("InstancesCount", &Fx::InstancesCount);
    }

    /// The effect goes by the name of its template's root object.
    std::string_view Name() const { return Template ? std::string_view(Template->Name()) : std::string_view(); }

    Platform::SpareAsset<Platform::Template> Template;
    EffectGroup Group;
    int InstancesCount = 1;  // made ahead
};
