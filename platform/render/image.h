#pragma once

#include <filesystem>
#include <vector>

#include "platform/render/color32.h"

namespace Platform {

/// Pixels in memory, with straight alpha, in rows from the bottom up.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;

    Image() = default;
    /// Transparent black.
    Image(int imageWidth, int imageHeight);

    /// Throws, naming the file, when it is missing or corrupt.
    static Image Load(const std::filesystem::path& file);
    /// Throws, naming the file, when it cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    Color32& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    Color32 At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

}  // namespace Platform
