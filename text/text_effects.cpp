/*
 * Copies the glyph quads of the finished text mesh into a shadow mesh and an outline mesh, and
 * shows them on child objects. The shadow has one child; the outline has eight, which share one
 * mesh and differ only in where they stand. `RebuildEffects` reads the vertices, UVs and records
 * of the last rebuild, so layout and text mesh must be done before it. Spaces and pictures get
 * neither effect.
 */
#include "platform/core/global.h"
#include "text/text.h"

namespace Quorvane::UI {

using Platform::Color32;
using Platform::Vector2;
using Platform::Vector3;

namespace {

// Keeps the shadow out of the plane of the glyphs.
constexpr Vector3 ShadowPosition{0.0f, 0.0f, 0.01f};

// Gives the diagonal directions a length of about 0.94, close to the 1 of the straight ones.
constexpr float Diagonal = 1.0f / 1.5f;
constexpr std::array<Vector2, 8> OutlineDirections{{{-1.0f, 0.0f},
                                                    {-Diagonal, Diagonal},
                                                    {0.0f, 1.0f},
                                                    {Diagonal, Diagonal},
                                                    {1.0f, 0.0f},
                                                    {Diagonal, -Diagonal},
                                                    {0.0f, -1.0f},
                                                    {-Diagonal, -Diagonal}}};

/// Nine dark copies lie under a glyph. If each faded only as fast as the glyph, together they would stay opaque and
/// the text would turn black before it vanished.
void ThinOut(Platform::Renderer& copy, float textAlpha) {
    // Falls much faster than the text: an alpha of 0.5 gives 0.1 + 0.0125 = 0.1125, while 0 and 1
    // stay as they are.
    const Platform::Color tint = Platform::Colors::White.WithAlpha(0.2f * textAlpha + 0.8f * std::pow(textAlpha, 6.0f));
    if (copy.GetPropertyBlock().GetColor(Platform::Material::MainColor) == tint) return;
    static Platform::Global<Platform::PropertyBlock> block;
    block->SetColor(Platform::Material::MainColor, tint);
    copy.SetPropertyBlock(*block);
}

}  // namespace

void Text::EffectMesh::Clear() {
    vertices.clear();
    uvs.clear();
    colors.clear();
    triangles.clear();
}

void Text::EffectMesh::AddGlyph(std::span<const Vector3> corners, const Vector3& shift,
                                std::span<const Vector2> cornerUvs, Color32 color) {
    // Must run before the vertices are added, since their count is the base of the new indices:
    // the second glyph starts at 4 and adds 4, 5, 6, 4, 6, 7.
    for (const int corner : QuadTriangles) triangles.push_back(static_cast<int>(vertices.size()) + corner);
    for (const Vector3& corner : corners) vertices.push_back(Finite(corner + shift));
    uvs.insert(uvs.end(), cornerUvs.begin(), cornerUvs.end());
    colors.insert(colors.end(), corners.size(), color);
}

void Text::EffectMesh::Commit() {
    if (!mesh) mesh = std::make_shared<Platform::Mesh>();
    // The same mesh is filled again each time, and the old triangles could point past a shorter
    // list of vertices.
    mesh->Clear();
    mesh->SetVertices(vertices);
    mesh->SetTriangles(triangles);
    mesh->SetUvs(uvs);
    mesh->SetColors(colors);
}

void Text::EffectMesh::UpdateAlphaMesh(std::uint8_t alpha) {
    // The first colour can speak for all, because `RebuildEffects` gives every glyph the alpha of
    // the text.
    if (!mesh || colors.empty() || colors.front().a == alpha) return;
    for (Color32& color : colors) color.a = alpha;
    mesh->SetColors(colors);
}

void Text::RebuildEffects() {
    if (!_textMesh) return;
    _shadowMesh.Clear();
    _outlineMesh.Clear();
    // The alpha of the text replaces that of the effect colour; the two are not multiplied.
    const auto faded = [&](const Platform::Color& color) { return Color32::From(color).WithAlpha(_color.a); };

    for (std::size_t index = 0; index < DrawnCharacterCount(); ++index) {
        if (!HasGlyphQuad(index)) continue;
        const TextInfo& record = _info[index];
        // Characters without a quad keep their four slots, so character 3 is found at 12 to 15
        // whatever precedes it.
        const auto corners = std::span(_endVerts).subspan(index * SlotsPerCharacter, SlotsPerCharacter);
        const auto uvs = std::span(_endUv).subspan(index * SlotsPerCharacter, SlotsPerCharacter);

        if (record.ShadowData || Shadow) {
            // A run's own shadow goes before that of the text. For the outline below it is the
            // other way round.
            const ShadowData& shadow = record.ShadowData ? *record.ShadowData : _shadowData;
            _shadowMesh.AddGlyph(corners, Platform::WithZ(shadow.Offset, 0.0f) * _factorSize, uvs, faded(shadow.Color));
        }
        if (Outline) {
            _outlineMesh.AddGlyph(corners, {}, uvs, faded(_outlineData.Color));
        } else if (record.OutlineData) {
            // All runs share the eight copies, so the last one decides where they go.
            _outlineData.Position = record.OutlineData->Position;
            _outlineData.Offset = record.OutlineData->Offset;
            _outlineMesh.AddGlyph(corners, {}, uvs, faded(record.OutlineData->Color));
        }
    }

    // Both meshes are gathered by now, which `Show` relies on when it looks at the outline while
    // drawing the shadow. A flag that is on keeps its objects even if no glyph was gathered.
    Shadow || !_shadowMesh.vertices.empty() ? DrawShadowMesh() : DestroyShadow();
    Outline || !_outlineMesh.vertices.empty() ? DrawOutlineMesh() : DestroyOutline();
}

void Text::DrawShadowMesh() {
    _shadowMesh.Commit();
    if (!_shadowObject || !_shadowObject->Exists()) _shadowObject = NewEffectObject("Shadow");
    Show(*_shadowObject, _shadowMesh, ShadowPosition);
}

void Text::DrawOutlineMesh() {
    _outlineMesh.Commit();
    for (std::size_t index = 0; index < OutlineDirections.size(); ++index) {
        if (index == _outlineObjects.size()) _outlineObjects.push_back(NewEffectObject("Outline"));
        MeshObject& copy = _outlineObjects[index];
        // A child that has been destroyed in the meantime is replaced in its place, so that each
        // direction keeps its index.
        if (!copy.Exists()) copy = NewEffectObject("Outline");
        Show(copy, _outlineMesh,
             Platform::WithZ(OutlineDirections[index] * _outlineData.Offset, 0.0f) + _outlineData.Position);
    }
}

void Text::DestroyShadow() {
    if (_shadowObject) _shadowObject->Destroy();
    _shadowObject.reset();
}

void Text::DestroyOutline() {
    for (; !_outlineObjects.empty(); _outlineObjects.pop_back()) _outlineObjects.back().Destroy();
}

MeshObject Text::NewEffectObject(std::string name) {
    MeshObject object(GetObject(), _material, std::move(name));
    Adopt(*object.MeshRenderer);
    return object;
}

void Text::Show(const MeshObject& object, const EffectMesh& effect, const Vector3& position) const {
    object.MeshFilter->SetSharedMesh(effect.mesh);
    object.MeshRenderer->SetSharedMaterial(_material);
    // Without an outline nothing piles up, and the shadow fades by its vertex colours alone.
    ThinOut(*object.MeshRenderer, _outlineMesh.vertices.empty() ? 1.0f : Color().a);
    // The corners in the mesh are already shrunk, so the distance must shrink too: at a factor of
    // 0.5 an outline 0.02 wide is drawn 0.01 wide.
    object.ChildObject->GetTransform().SetLocalPosition(Finite(position * _factorSize));
}

}  // namespace Quorvane::UI
