/*
 * Turns the sprite of a text record into a four-cornered mesh on a child object. Rebuild copies
 * the record, fits the sprite into its box, fills the mesh, picks the material and moves the
 * child. The constructor only stores the record, so nothing shows before the first Rebuild. Later
 * colour changes touch only the mesh's colours.
 */
#include "text/quad.h"

namespace Quorvane::UI {

using Platform::Vector2;
using Platform::Vector3;

namespace {

constexpr Vector3 InFrontOfGlyphs{0.0f, 0.0f, -0.1f};

}  // namespace

Quad::Quad(const TextInfo& record, Platform::SceneObject& parent) : _child(parent, nullptr, record.QuadData->Name) {
    SetRecord(record);
}

void Quad::SetRecord(const TextInfo& record) {
    _quadData = *record.QuadData;
    _textInfo = record;
    // The copied pointer still leads to the caller's data, so it is turned to this object's own
    // copy.
    _textInfo.QuadData = &_quadData;
}

void Quad::Rebuild(const TextInfo& record, const Platform::Color& color, const Vector3& offset) {
    SetRecord(record);
    Rebuild(color, offset);
}

void Quad::Rebuild(const Platform::Color& color, const Vector3& offset) {
    _color = color;
    if (!_child.Exists()) {
        Platform::Log::Error("Object is null");
        return;
    }
    Vector3 position = offset + InFrontOfGlyphs;
    if (_quadData.Sprite) {
        position += PrepareVerticesAndUv();
        CreateMesh();
        ApplyMaterials();
    } else {
        // Without a sprite the old picture is taken off, but the child is still moved.
        _child.MeshFilter->SetSharedMesh(nullptr);
    }
    _child.ChildObject->GetTransform().SetLocalPosition(Finite(position));
}

Vector3 Quad::PrepareVerticesAndUv() {
    const auto source = _quadData.Vertexes();
    Vector2 min = source.front();
    Vector2 max = min;
    for (const Vector2& vertex : source) {
        min = glm::min(min, vertex);
        max = glm::max(max, vertex);
    }

    // The picture keeps its shape, with its longer side as long as the box's.
    const Vector2 box = _quadData.Size;
    const Vector2 stretched = (max - min) * box;
    // A sprite 2 wide and 1 high in a box of 1 by 1 gets a fit of 0.5, and so is drawn 1 wide and
    // 0.5 high, centred in the box.
    const float fit = std::max(box.x, box.y) / std::max(stretched.x, stretched.y);
    const Vector2 half = stretched * fit / 2.0f;
    const float size = _textInfo.Size();
    for (std::size_t index = 0; index < source.size(); ++index) {
        // A sprite without extent makes the fit infinite, and Finite then puts its corners at the
        // origin.
        _vertices[index] = Finite(Platform::WithZ((box * (source[index] * fit + 0.5f) - half) * size, 0.0f));
    }
    _uv = _quadData.Uv();
    std::ranges::copy(_quadData.Tris(), _tris.begin());
    return _textInfo.Position + (Platform::WithZ(half, 0.0f) + _quadData.Offset) * size;
}

void Quad::CreateMesh() {
    if (!_mesh) _mesh = std::make_shared<Platform::Mesh>();
    _mesh->Clear();
    _mesh->SetVertices(_vertices);
    _mesh->SetUvs(_uv);
    _mesh->SetTriangles(_tris);
    ApplyColors();
    _child.MeshFilter->SetSharedMesh(_mesh);
}

void Quad::ApplyColors() {
    // For an untinted picture, half-transparent red text gives half-transparent white, which keeps
    // the picture's own colours.
    const Platform::Color drawn = _quadData.IsColored ? _color : Platform::Colors::White.WithAlpha(_color.a);
    std::array<Platform::Color32, 4> colors;
    colors.fill(Platform::Color32::From(drawn));
    if (_mesh) _mesh->SetColors(colors);
}

void Quad::ApplyMaterials() {
    const Platform::Asset<Platform::Texture> texture = _quadData.GetTexture();
    // The reference is to the map's own slot, so a material made below is stored for the next quad
    // with this texture.
    Platform::Asset<Platform::Material>& material = (*Materials)[texture.get()];
    if (!material) material = std::make_shared<Platform::Material>(Platform::Shader::Find("Quorvane/Unlit"), texture);
    _child.MeshRenderer->SetSharedMaterial(material);
}

void Quad::SetColor(const Platform::Color& color) {
    if (color == _color) return;
    _color = color;
    ApplyColors();
}

void Quad::SetVisible(bool visible) {
    if (_child.Exists()) _child.MeshRenderer->SetEnabled(visible);
}

void Quad::Destroy() {
    _mesh.reset();
    _child.Destroy();
}

}  // namespace Quorvane::UI
