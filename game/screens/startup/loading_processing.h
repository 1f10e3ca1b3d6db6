#pragma once

#include "platform/containers/ordered_map.h"
#include "platform/platform.h"
#include "ui/core/element.h"
#include "ui/lists/recycler.h"

/// The spinner that shows that the game is busy. It comes from the recycler.
class LoadingProcessing final : public Quorvane::UI::Element, public Quorvane::UI::IReleasable {
public:
    using Instigator = Platform::Ref<const Platform::Object>;

    static void Describe(Platform::Fields<LoadingProcessing>& fields) {
        fields.Optional("_speed", &LoadingProcessing::_speed);
    }

    static Platform::Ref<LoadingProcessing> Init() { return Quorvane::UI::Recycler::Get<LoadingProcessing>(); }

    /// A spinner that is kept for the instigator until `HideOn`. Both throw for no instigator, and `ShowOn` for one
    /// that has a spinner already.
    static Platform::Ref<LoadingProcessing> ShowOn(Instigator instigator);
    static void HideOn(Instigator instigator);

    void Show(Platform::Ref<Platform::Transform> target, int layer, const Platform::Vector3& scale,
              const Platform::Vector3& localPosition);

    /// This frame's turn, in degrees.
    float Speed() const { return -_speed * Platform::Time::Delta(); }

    void OnReleased() override { SetRotation({}); }

private:
    void OnUpdate() override;

    static inline Platform::Global<Platform::OrderedMap<Instigator, Platform::Ref<LoadingProcessing>>> Dictionary;

    float _speed = 0.0f;  // degrees a second, clockwise
};
