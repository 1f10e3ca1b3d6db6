/*
 * Places elements along an axis from their widths or heights. The left, top and bottom variants
 * keep a running offset, while the centred ones collect all lengths first and let Centred turn
 * them into positions. The grid splits its items into rows, centres each row horizontally, then
 * centres the rows vertically.
 */
#include "ui/extensions/element_extensions.h"

#include <numeric>

#include "foundation/engine_extensions/behaviour_extensions.h"

using namespace Platform;
using namespace Quorvane::BehaviourExtensions;

namespace ElementExtensions {
namespace {

/// The centres of consecutive lengths that together are centred on zero, rising.
std::vector<float> Centred(std::vector<float> lengths, float spacing) {
    const auto gaps = static_cast<float>(lengths.size()) - 1.0f;
    // The sum starts from the total of the gaps. Lengths 2 and 4 with spacing 1 make 7, so the
    // first edge is -3.5 and the centres become -2.5 and 1.5.
    float edge = -std::accumulate(lengths.begin(), lengths.end(), gaps * spacing) / 2.0f;
    // The exchange stores the centre in place of the length and hands back the old length, which
    // moves the edge on.
    for (float& length : lengths) edge += std::exchange(length, edge + length / 2.0f) + spacing;
    return lengths;
}

// Five items at two per row give rows of 2, 2 and 1. The rows are views into the caller's items,
// and perRow must not be 0 unless items is empty, or the loop would not advance.
std::vector<Elements> Rows(Elements items, std::size_t perRow) {
    std::vector<Elements> rows;
    for (std::size_t first = 0; first < items.size(); first += perRow) {
        rows.push_back(items.subspan(first, std::min(perRow, items.size() - first)));
    }
    return rows;
}

}  // namespace

void ArrangeHorizontalByLeft(Elements items, float spacing) {
    float x = 0.0f;
    for (const auto& item : items) {
        item->SetLocalPosition({x, 0.0f, 0.0f});
        x += item->Width() + spacing;
    }
}

void ArrangeVerticalByTop(Elements items, float spacing) {
    float y = 0.0f;
    for (const auto& item : items) {
        item->SetLocalPosition({0.0f, y, 0.0f});
        y -= item->Height() + spacing;
    }
}

void ArrangeVerticalByBottom(Elements items, float spacing) {
    float y = 0.0f;
    for (const auto& item : items) {
        // Only y changes here, whereas the top and left variants also set the other two
        // coordinates to zero.
        SetLocalPositionY(*item, y);
        y += item->Height() + spacing;
    }
}

void ArrangeHorizontalByCenter(Elements items, float spacing) {
    std::vector<float> widths;
    for (const auto& item : items) widths.push_back(item->Width());
    const std::vector<float> centres = Centred(std::move(widths), spacing);
    for (std::size_t index = 0; index < items.size(); ++index) SetLocalPositionX(*items[index], centres[index]);
}

void ArrangeVerticalByCenter(Elements items, float spacing) { ArrangeVerticalByCenter(Rows(items, 1), spacing); }

void ArrangeVerticalByCenter(std::span<const Elements> rows, float spacing) {
    std::vector<float> heights(rows.size());
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (const auto& item : rows[row]) heights[row] = std::max(heights[row], item->Height());
    }
    const std::vector<float> centres = Centred(std::move(heights), spacing);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        // Centred rises but rows read downwards, so the sign is flipped to put the first row on
        // top.
        for (const auto& item : rows[row]) SetLocalPositionY(*item, -centres[row]);
    }
}

void ArrangeHorizontalByCenter(Elements items, float horizontalSpacing, float verticalSpacing,
                               std::uint8_t maxElementsInRow) {
    const std::vector<Elements> rows = Rows(items, maxElementsInRow == 0 ? items.size() : maxElementsInRow);
    for (const Elements row : rows) ArrangeHorizontalByCenter(row, horizontalSpacing);
    ArrangeVerticalByCenter(rows, verticalSpacing);
}

}  // namespace ElementExtensions
