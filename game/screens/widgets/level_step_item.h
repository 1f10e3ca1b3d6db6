#pragma once

#include "ui/core/element.h"
#include "ui/lists/recycler.h"

/// A recyclable mark for a step of the level bar.
class LevelStepItem final : public Quorvane::UI::Element, public Quorvane::UI::IReleasable {
public:
    void OnReleased() override {}
};
