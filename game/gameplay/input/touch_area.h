#pragma once

#include "ui/widgets/base_button.h"

/// A plain area that reports taps.
class TouchArea final : public Quorvane::UI::BaseButton {};
