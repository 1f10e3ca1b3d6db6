#pragma once

#include <algorithm>
#include <vector>

#include "platform/core/object.h"

namespace Quorvane::UI {

class LoadingProgressView;

/// How far one piece of work has come, from 0 to 100.
class LoadingProgress final : public Platform::Object {
public:
    LoadingProgress() = default;
    explicit LoadingProgress(LoadingProgressView& view);

    float Value() const { return _value; }
    void SetValue(float value) { _value = std::clamp(value, 0.0f, 100.0f); }
    void Report() { SetValue(_value + Step); }

    float Step = 0.0f;

private:
    float _value = 0.0f;
};

/// Several pieces of work as one.
class LoadingProgressView {
public:
    void Add(const LoadingProgress& progress);

    /// The mean; 0 without any.
    float Value() const;

private:
    std::vector<Platform::Ref<const LoadingProgress>> _progresses;
};

}  // namespace Quorvane::UI
