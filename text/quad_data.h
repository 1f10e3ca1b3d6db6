#pragma once

#include "platform/sprites/sprite.h"
#include "text/text_styles.h"

namespace Quorvane::UI {

/// A picture that stands in a line of text as one character. Its measures are in character sizes.
struct QuadData {
    static void Describe(Platform::Fields<QuadData>& fields);

    QuadData() = default;
    explicit QuadData(Platform::Asset<Platform::Texture> texture);
    QuadData(const EmojisData& emojisData, Platform::Asset<Platform::Texture> texture);

    float Width() const { return Size.x + Advance + Offset.x; }

    /// Null without a sprite.
    Platform::Asset<Platform::Texture> GetTexture() const { return Sprite ? Sprite->GetTexture() : nullptr; }

    Platform::Vector3 TopLeftVert() const { return Platform::Vector3(0.0f, Size.y, 0.0f) + Offset; }
    Platform::Vector3 TopRightVert() const { return Platform::WithZ(Size, 0.0f) + Offset; }
    Platform::Vector3 BottomLeftVert() const { return Offset; }
    Platform::Vector3 BottomRightVert() const { return Platform::Vector3(Size.x, 0.0f, 0.0f) + Offset; }

    /// The sprite's own mesh; only for a quad that has a sprite.
    auto Vertexes() const { return Sprite->Vertices(); }
    auto Tris() const { return Sprite->Triangles(); }
    auto Uv() const { return Sprite->Uvs(); }

    Platform::Asset<Platform::Sprite> Sprite;
    bool IsColored = false;  // tinted with the text's colour, and not only faded with it
    Platform::Vector2 Size{1.0f};
    Platform::Vector3 Offset;
    std::string Name = "Quad";
    float Advance = 0.0f;  // extra room after the picture
};

}  // namespace Quorvane::UI
