#pragma once

#include "platform/scene/component.h"

/// Looks into components through the descriptions of their fields.
namespace Quorvane::UI::AttributeHelper {

/// Those of the component's class, then those of its bases.
inline const Platform::FieldList& GetAllFields(const Platform::Component& owner) {
    return owner.GetComponentType().fields;
}

/// What a field points to; empty unless that is one living `T`.
template <class T>
Platform::Ref<T> GetValue(const Platform::Field& field, Platform::Component& owner) {
    const std::vector<Platform::Ref<Platform::Object>> targets = Platform::TargetsOf(owner, field);
    return targets.size() == 1 ? targets.front().As<T>() : nullptr;
}

/// A class is annotated by deriving from the annotation.
template <class Attribute>
const Attribute* GetAttribute(const Platform::Component& owner) {
    return dynamic_cast<const Attribute*>(&owner);
}

/// The field's first annotation of that kind, or null.
template <class Attribute>
const Attribute* GetAttribute(const Platform::Field& field) {
    for (const std::any& annotation : field.annotations) {
        if (const auto* attribute = std::any_cast<Attribute>(&annotation)) return attribute;
    }
    return nullptr;
}

template <class Attribute>
bool HasAttribute(const Platform::Field& field, const Attribute** found = nullptr) {
    const Attribute* attribute = GetAttribute<Attribute>(field);
    if (found) *found = attribute;
    return attribute != nullptr;
}

}  // namespace Quorvane::UI::AttributeHelper
