#pragma once

#include <vector>

#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/renderer.h"

namespace Platform {

/// Finds what a camera sees and puts it in drawing order. It keeps its buffer from one camera to the next.
class VisibleSet {
public:
    /// Replaces the contents of the list.
    void Gather(const Camera& camera, DrawList& list);

private:
    /// One material of one renderer.
    struct Item {
        // In order of precedence.
        int queue = 0;
        SortingLayer sortingLayer = SortingLayer::Default;
        int sortingOrder = 0;
        float depthRank = 0.0f;
        std::uint64_t creationOrder = 0;
        std::size_t materialIndex = 0;

        const Renderer* renderer = nullptr;
    };

    void Add(const Renderer& renderer, const Bounds& bounds, const View& view);

    std::vector<Item> _items;
};

}  // namespace Platform
