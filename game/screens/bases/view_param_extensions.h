#pragma once

#include "ui/views/view_param.h"

namespace ViewParamExtensions {

/// `defaultValue` without parameters or without the key, and an empty `T` for an empty value.
/// Throws for a value of another type.
template <class T>
T GetValueOrDefault(const Quorvane::UI::ViewParam* viewParam, std::string_view key, T defaultValue = {}) {
    if (!viewParam || !viewParam->ContainsKey(key)) return defaultValue;
    return (*viewParam)[key].has_value() ? viewParam->Get<T>(key) : T{};
}

}  // namespace ViewParamExtensions
