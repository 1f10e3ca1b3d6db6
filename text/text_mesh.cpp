/*
 * Builds the vertices, texture coordinates, triangles and colours of a text from its characters
 * and their records. A character owns `SlotsPerCharacter` neighbouring slots in the vertex,
 * coordinate and colour arrays, starting at its index times that number. `SetMesh` runs the steps
 * in order: places first, then colours, since a horizontal gradient reads the finished vertices.
 * Colours can therefore change alone while the places are kept. Pictures in the text are separate
 * `Quad` objects, rebuilt along with the mesh.
 */
#include "platform/core/time.h"
#include "text/text.h"

namespace Quorvane::UI {

using Platform::Color32;
using Platform::Vector3;

namespace {

/// The fraction, from 0 up to 1; 0 for what is no number.
float Repeat(double value) { return std::isfinite(value) ? static_cast<float>(value - std::floor(value)) : 0.0f; }

}  // namespace

void Text::SetMesh(bool regenerateMesh, bool updateColors) {
    if (!_textMesh) {
        DiscardCopiedParts();
        _textMesh = std::make_shared<Platform::Mesh>();
        // A new mesh holds nothing, so both steps must run whatever the caller asked for.
        regenerateMesh = updateColors = true;
        if (IsAnimating()) SetUpdating(true);
    }
    if (regenerateMesh || _endUv.empty()) {
        RegenerateMesh();
        _textMesh->Clear();
        _textMesh->SetVertices(_endVerts);
        _textMesh->SetUvs(_endUv);
        _textMesh->SetTriangles(_textTris);
    }
    // Colours must match the vertices in number, so a change of length forces them too.
    if (updateColors || _endCol.size() != _endVerts.size()) {
        _endCol.resize(_endVerts.size());
        // `RegenerateMesh` has already given the quads their colour.
        UpdateColors(!regenerateMesh);
    }
    _textMesh->SetColors(_endCol);
    GetMeshFilter().SetSharedMesh(_textMesh);
}

void Text::RegenerateMesh() {
    // Characters without a glyph quad get slots as well, left at zero and used by no triangle.
    // This keeps the way from index to slot a plain multiplication.
    _endVerts.assign(_hyphenedText.size() * SlotsPerCharacter, {});
    _endUv.assign(_endVerts.size(), {});
    _textTris.clear();

    const Platform::Vector2 size = TextSize();
    // With a size of (4, 2) and a `_maxTopPoint` of 0.5, this adds (2, 0.5, 0) to the text's own
    // offset.
    const Vector3 offset = TextOffset() + Vector3(size.x / 2.0f, size.y / 2.0f - _maxTopPoint, 0.0f);
    std::size_t quadCount = 0;
    for (std::size_t index = 0; index < _hyphenedText.size(); ++index) {
        const TextInfo& record = _info[index];
        if (record.QuadData) {
            // Quads are reused in order of appearance, and a new one is made only when they run
            // out. Those left over are dropped at the end.
            if (quadCount == _quads.size()) {
                Adopt(*_quads.emplace_back(std::make_unique<Quad>(record, GetObject()))->GetMeshRenderer());
            }
            _quads[quadCount++]->Rebuild(record, Color(), offset);
        }
        if (!HasGlyphQuad(index)) continue;

        const Platform::Glyph& glyph = record.CharacterInfo;
        const std::array corners{record.TopLeftVert(), record.TopRightVert(), record.BottomRightVert(),
                                 record.BottomLeftVert()};
        const std::array uvs{glyph.uvTopLeft, glyph.uvTopRight, glyph.uvBottomRight, glyph.uvBottomLeft};
        const std::size_t firstSlot = index * SlotsPerCharacter;
        for (std::size_t corner = 0; corner < SlotsPerCharacter; ++corner) {
            _endVerts[firstSlot + corner] = Finite(corners[corner] + offset);
            _endUv[firstSlot + corner] = uvs[corner];
        }
        for (const int corner : QuadTriangles) _textTris.push_back(static_cast<int>(firstSlot) + corner);
    }
    GetRenderer().SetEnabled(_isVisible && !_hyphenedText.empty());
    _quads.resize(quadCount);
}

/// The characters that have both a record and slots. `Init` parses without drawing, so the two can differ.
std::size_t Text::DrawnCharacterCount() const {
    return std::min(_hyphenedText.size(), _endVerts.size() / SlotsPerCharacter);
}

void Text::UpdateColors(bool updateQuads) {
    for (std::size_t index = 0; index < DrawnCharacterCount(); ++index) {
        const TextInfo& record = _info[index];
        // The order decides: a run's gradient, a run's colour, the text's gradient, the text's
        // colour.
        if (record.GradientData) {
            SetGradient(record.GradientData, index);
        } else if (record.ColorData) {
            // The text's alpha replaces the run's, so the last two digits of "ff000080" have no
            // effect.
            record.ColorData->Color.a = Color().a;
            SetColor(index * SlotsPerCharacter, Color32::From(record.ColorData->Color));
        } else if (_isGradientColor) {
            SetGradient(_gradientData ? &*_gradientData : nullptr, index);
        } else {
            SetColor(index * SlotsPerCharacter, _color);
        }
    }
    _shadowMesh.UpdateAlphaMesh(_color.a);
    _outlineMesh.UpdateAlphaMesh(_color.a);
    if (updateQuads) {
        for (const auto& quad : _quads) quad->SetColor(Color());
    }
}

void Text::SetGradient(const GradientData* gradient, std::size_t index) {
    const std::size_t slot = index * SlotsPerCharacter;
    if (!gradient) {
        SetColor(slot, Color32{}.WithAlpha(_color.a));
        return;
    }

    const TextInfo& record = _info[index];
    // Kept in double, so the fraction stays fine as the clock grows. An offset of 0.25 and a speed
    // of 0.5 give -1.25 after 3 seconds, which `Repeat` turns into 0.75.
    const double start =
        gradient->ScrollSpeed - (gradient->Animated ? Platform::Time::Now() * gradient->AnimationSpeed : 0.0);
    const auto colorAt = [&](float place) {
        // One gradient length covers size / spread: at size 2 and spread 0.1 that is 20 units, so
        // place 10 is halfway. A size of 0 gives no finite number, and `Repeat` makes it 0.
        const Platform::Color color =
            gradient->Gradient.Evaluate(Repeat(start + place * gradient->GradientSpread / record.Size()));
        return Color32::From(color.WithAlpha(color.a * Color().a));
    };
    if (gradient->Direction == GradientDirection::Horizontal) {
        // The left edge colours the whole glyph, so the gradient goes in steps from one character
        // to the next.
        SetColor(slot, colorAt(_endVerts[slot].x));
    } else if (gradient->Direction == GradientDirection::Vertical) {
        SetColor(slot, colorAt(record.Position.y));
        // The first two slots are the top corners. They are overwritten after all corners got the
        // colour of the bottom.
        if (gradient->SmoothGradient) SetColor(slot, slot + 1, colorAt(record.Position.y + record.Size()));
    }
}

void Text::SetColor(std::size_t firstSlot, Color32 color) {
    SetColor(firstSlot, firstSlot + SlotsPerCharacter - 1, color);
}

void Text::SetColor(std::size_t firstSlot, std::size_t lastSlot, Color32 color) {
    for (std::size_t slot = firstSlot; slot <= lastSlot; ++slot) _endCol[slot] = color;
}

}  // namespace Quorvane::UI
