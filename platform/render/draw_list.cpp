/*
 * Gathers what renderers add for one camera into draw calls. After `Reset`, each item runs from
 * `BeginItem` through the add methods to `EndItem`, which tints its new vertices, works out the
 * area they cover on screen and puts their indices into an earlier call or a new one. Meshes that
 * are skinned or whose shader is not batched skip this and become a call at once, so within an
 * item they come before its triangles. Calls refer to vertices and matrices by index, since both
 * buffers may move as they grow.
 */
#include "platform/render/draw_list.h"

namespace Platform {

namespace {

using Area = DrawList::Area;

// Bounds the search for each item, at the price of a missed join now and then.
constexpr std::size_t MaxCallsLookedBack = 24;

bool Overlap(const Area& a, const Area& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

float SizeOf(const Area& area) { return (area.max.x - area.min.x) * (area.max.y - area.min.y); }

/// Copies of one thing that lie almost on top of each other, as those of an outline do, are kept as one area.
void Cover(std::vector<Area>& covered, const Area& area) {
    if (!covered.empty()) {
        const Area both{glm::min(covered.back().min, area.min), glm::max(covered.back().max, area.max)};
        // Joined only if the common box is no larger than the two together: unit squares shifted
        // by 0.1 give 1.1 against 2 and merge, shifted by 3 they give 4 and stay separate.
        if (SizeOf(both) <= SizeOf(covered.back()) + SizeOf(area)) {
            covered.back() = both;
            return;
        }
    }
    covered.push_back(area);
}

/// Whether triangles of both can go in one call. Additive ones differ from blended ones only in their vertices.
bool DrawAlike(const Shader& a, const Shader& b) {
    const auto isBlended = [](const Shader& shader) { return !shader.WritesDepth(); };
    // Properties are set once a call, so a shader that has some never shares a call between items.
    return a.program == b.program && a.properties.values.empty() && b.properties.values.empty() &&
           (a.blend == b.blend || (isBlended(a) && isBlended(b))) && a.depthTest == b.depthTest &&
           a.cullBack == b.cullBack && a.oncePerPixel == b.oncePerPixel;
}

Rect UvRectOf(std::span<const Vertex> vertices) {
    Vector2 min = vertices.front().uv;
    Vector2 max = min;
    for (const Vertex& vertex : vertices) {
        min = glm::min(min, vertex.uv);
        max = glm::max(max, vertex.uv);
    }
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

}  // namespace

void DrawList::Reset(const View& view) {
    _view = view;
    _callCount = 0;
    _vertices.clear();
    _matrices.clear();
}

void DrawList::BeginItem(const Material& material, const PropertyBlock& overrides) {
    _material = &material;
    _overrides = &overrides;
    _texture = material.MainTexture().get();
    // Marks where this item's vertices start, for `EndItem` to tint or drop them.
    _firstVertex = _vertices.size();
    _indices.clear();
}

void DrawList::AddQuad(const Vertex& first, const Vertex& second, const Vertex& third, const Vertex& fourth) {
    const auto base = static_cast<std::uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), {first, second, third, fourth});
    _indices.insert(_indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void DrawList::AddTriangle(const Vertex& first, const Vertex& second, const Vertex& third) {
    const auto base = static_cast<std::uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), {first, second, third});
    _indices.insert(_indices.end(), {base, base + 1, base + 2});
}

void DrawList::AddMesh(const Mesh& mesh, const Matrix4& localToWorld) {
    if (!_material->GetShader().batched) {
        AddSkinnedMesh(mesh, {&localToWorld, 1});
        return;
    }
    const auto base = static_cast<std::uint32_t>(_vertices.size());
    const std::span positions = mesh.Vertices();
    const std::span colors = mesh.Colors();
    const std::span uvs = mesh.Uvs();
    for (std::size_t index = 0; index < positions.size(); ++index) {
        // Moved to the world here, because a call that several items share has no matrix for each.
        _vertices.push_back({TransformPoint(localToWorld, positions[index]),
                             index < colors.size() ? colors[index] : Color32{},
                             index < uvs.size() ? uvs[index] : Vector2()});
    }
    for (const int vertex : mesh.Triangles()) _indices.push_back(base + vertex);
}

void DrawList::AddSkinnedMesh(const Mesh& mesh, std::span<const Matrix4> skinMatrices) {
    if (mesh.Triangles().empty() || skinMatrices.empty()) return;
    Call& call = NewCall();
    call.mesh = &mesh;
    call.firstMatrix = _matrices.size();
    call.matrixCount = skinMatrices.size();
    _matrices.insert(_matrices.end(), skinMatrices.begin(), skinMatrices.end());
}

void DrawList::EndItem() {
    const std::span vertices = std::span(_vertices).subspan(_firstVertex);
    if (_indices.empty() || !ApplyTint(vertices)) {
        // Drops the vertices of an item with nothing to see, so that they are not uploaded.
        _vertices.resize(_firstVertex);
        return;
    }
    const Area area = AreaOf(vertices);
    Call* call = FindCallToJoin(area);
    if (!call) {
        call = &NewCall();
        call->uvRect = UvRectOf(vertices);
    }
    call->indices.insert(call->indices.end(), _indices.begin(), _indices.end());
    Cover(call->covered, area);
}

DrawList::Call& DrawList::NewCall() {
    if (_callCount == _calls.size()) _calls.emplace_back();
    Call& call = _calls[_callCount++];
    call.material = _material;
    call.overrides = _overrides;
    call.texture = _texture;
    call.mesh = nullptr;
    call.matrixCount = 0;
    call.indices.clear();
    call.covered.clear();
    return call;
}

DrawList::Call* DrawList::FindCallToJoin(const Area& area) {
    for (std::size_t back = 1; back <= std::min(_callCount, MaxCallsLookedBack); ++back) {
        Call& call = _calls[_callCount - back];
        if (call.mesh) break;
        // Looked at before the overlap, since triangles appended to a call still draw after those
        // already in it. An overlap with a call of another kind ends the search: going further
        // back would put this item beneath what it should cover. A mesh ends it too, as its area
        // is not recorded.
        if (call.texture == _texture && DrawAlike(call.material->GetShader(), _material->GetShader())) return &call;
        if (std::ranges::any_of(call.covered, [&](const Area& other) { return Overlap(area, other); })) break;
    }
    return nullptr;
}

/// False when that leaves nothing to see.
bool DrawList::ApplyTint(std::span<Vertex> vertices) const {
    Vector4 tint(1.0f);
    for (const ShaderProperty property : {Material::MainColor, Material::TintColor}) {
        if (const Vector4* value = _material->Resolve(property, *_overrides)) tint *= *value;
    }
    const Color32 tint32 = Color32::From({tint.r, tint.g, tint.b, tint.a});
    const Shader& shader = _material->GetShader();

    // A shader that writes depth leaves its mark even at alpha 0.
    bool isVisible = shader.WritesDepth();
    // Tint comes before premultiplying, which bakes alpha into the colour: red 200 at alpha 128
    // becomes 100. Visibility is read before an additive vertex gives up its alpha.
    for (Vertex& vertex : vertices) {
        if (tint32 != Color32{}) vertex.color = vertex.color * tint32;
        if (vertex.color.a != 255) vertex.color = vertex.color.Premultiplied();
        isVisible |= vertex.color.a != 0;
        if (shader.blend == BlendMode::Additive) vertex.color.a = 0;  // adds its light and hides nothing
    }
    return isVisible;
}

DrawList::Area DrawList::AreaOf(std::span<const Vertex> vertices) const {
    Area area;
    for (const Vertex& vertex : vertices) {
        const Vector4 clip = _view.viewProjection * Vector4(vertex.position, 1.0f);
        // At or behind the camera's plane the division has no meaning, so the item counts as
        // covering the whole screen.
        if (clip.w <= 0.0f) return {Vector2(-1.0f), Vector2(1.0f)};
        const Vector2 point = Vector2(clip) / clip.w;
        area = {glm::min(area.min, point), glm::max(area.max, point)};
    }
    return area;
}

}  // namespace Platform
