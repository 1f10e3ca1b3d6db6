#pragma once

#include <cstdint>
#include <span>

#include "ui/core/element.h"

/// Lays elements out by their sizes, around their parent's origin.
namespace ElementExtensions {

using Elements = std::span<const Platform::Ref<Quorvane::UI::Element>>;

void ArrangeHorizontalByLeft(Elements items, float spacing);
void ArrangeVerticalByTop(Elements items, float spacing);
void ArrangeVerticalByBottom(Elements items, float spacing);
void ArrangeHorizontalByCenter(Elements items, float spacing);
void ArrangeVerticalByCenter(Elements items, float spacing);

/// Each row is as high as its highest element.
void ArrangeVerticalByCenter(std::span<const Elements> rows, float spacing);

/// A centred grid; with 0 for `maxElementsInRow`, one row.
void ArrangeHorizontalByCenter(Elements items, float horizontalSpacing, float verticalSpacing,
                               std::uint8_t maxElementsInRow);

}  // namespace ElementExtensions
