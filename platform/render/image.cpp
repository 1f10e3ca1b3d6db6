/*
 * Reads and writes image files through the stb libraries. stb hands over and expects the top row
 * first, while an Image starts with its bottom row, so loading and saving each turn the rows over.
 */
#include "platform/render/image.h"

#include <fmt/format.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace Platform {

namespace {

constexpr int Channels = 4;
// Rows are copied as raw bytes in both directions, which needs a pixel of exactly four one-byte
// channels.
static_assert(sizeof(Color32) == Channels);

}  // namespace

Image::Image(int imageWidth, int imageHeight)
    : width(imageWidth), height(imageHeight), pixels(static_cast<size_t>(width) * height, Color32{0, 0, 0, 0}) {}

Image Image::Load(const std::filesystem::path& file) {
    int width = 0;
    int height = 0;
    // Asking for four channels makes stb expand grey and RGB files, so the row size below holds
    // for every file.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load(file.c_str(), &width, &height, nullptr, Channels), &stbi_image_free);
    if (!decoded) throw std::runtime_error(fmt::format("{} is not a readable image", file.string()));

    Image image(width, height);
    const size_t rowBytes = static_cast<size_t>(width) * Channels;
    // In an image three rows high, y = 0 takes the decoded row 2 and y = 2 takes row 0.
    for (int y = 0; y < height; ++y)
        std::memcpy(&image.At(0, y), decoded.get() + (height - 1 - y) * rowBytes, rowBytes);
    return image;
}

void Image::SavePng(const std::filesystem::path& file) const {
    std::vector<Color32> topDown;
    topDown.reserve(pixels.size());
    for (int y = height - 1; y >= 0; --y) {
        const auto row = pixels.begin() + static_cast<ptrdiff_t>(y) * width;
        topDown.insert(topDown.end(), row, row + width);
    }
    // An image without pixels throws here like a failed write.
    if (topDown.empty() || !stbi_write_png(file.c_str(), width, height, Channels, topDown.data(), width * Channels)) {
        throw std::runtime_error(fmt::format("{} could not be written", file.string()));
    }
}

}  // namespace Platform
