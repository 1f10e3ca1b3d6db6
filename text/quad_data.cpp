/*
 * Builds the data of an inline picture from a whole texture. A plain texture keeps the default box
 * and is lowered a little, while an emoji takes its box and offset from the emoji settings.
 */
#include "text/quad_data.h"

namespace Quorvane::UI {

namespace {

constexpr float PixelsPerUnit = 50.0f;
constexpr float DropPerWidth = 0.125f;

}  // namespace

void QuadData::Describe(Platform::Fields<QuadData>& fields) {
    fields.Optional("Sprite", &QuadData::Sprite);
    fields.Optional("IsColored", &QuadData::IsColored);
    fields.Optional("Size", &QuadData::Size);
    fields.Optional("Offset", &QuadData::Offset);
    fields.Optional("Name", &QuadData::Name);
    fields.Optional("Advance", &QuadData::Advance);
}

QuadData::QuadData(Platform::Asset<Platform::Texture> texture)
    : Sprite(Platform::Sprite::Whole(std::move(texture), PixelsPerUnit)) {
    // A sprite of width 2 goes down by 0.25.
    Offset.y -= Sprite->Size().x * DropPerWidth;
}

// The name is emptied on purpose of the initialiser, which replaces the default "Quad".
QuadData::QuadData(const EmojisData& emojisData, Platform::Asset<Platform::Texture> texture)
    : Sprite(Platform::Sprite::Whole(std::move(texture), PixelsPerUnit)),
      Size(emojisData.Size),
      Offset(emojisData.Offset),
      Name() {}

}  // namespace Quorvane::UI
