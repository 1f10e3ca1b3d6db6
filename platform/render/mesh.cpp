/*
 * Stores the geometry that callers set and counts up a version for each change, geometry and
 * colours apart, so that a reader can compare versions to see what is stale. Index data is checked
 * before anything is stored, so a setter that throws for a bad index leaves the mesh as it was.
 */
#include "platform/render/mesh.h"

#include "platform/render/model.h"

namespace Platform {

Asset<Mesh> Mesh::Load(std::string_view path) { return Model::LoadPart(path, &Model::meshes); }

void Mesh::Clear() {
    _vertices.clear();
    _normals.clear();
    _uvs.clear();
    _colors.clear();
    _triangles.clear();
    _weights.clear();
    _skeleton.reset();
    _bounds.reset();
    // The versions go on rising and do not return to zero, or a refilled mesh could show a number
    // already seen.
    ++_geometryVersion;
    ++_colorVersion;
}

void Mesh::SetVertices(std::span<const Vector3> vertices) {
    if (vertices.size() < _vertices.size()) _triangles.clear();  // they may name vertices that are gone
    _vertices.assign(vertices.begin(), vertices.end());
    // This also drops a box given to SetBounds, so a custom box must be set after the vertices.
    _bounds.reset();
    ++_geometryVersion;
}

void Mesh::SetNormals(std::span<const Vector3> normals) {
    _normals.assign(normals.begin(), normals.end());
    ++_geometryVersion;
}

void Mesh::SetUvs(std::span<const Vector2> uvs) {
    _uvs.assign(uvs.begin(), uvs.end());
    ++_geometryVersion;
}

void Mesh::SetColors(std::span<const Color32> colors) {
    _colors.assign(colors.begin(), colors.end());
    ++_colorVersion;
}

void Mesh::SetTriangles(std::span<const int> triangles) {
    // A negative number becomes a huge one in the cast, so this one comparison catches both ends
    // of the range.
    const auto isMissing = [&](int vertex) { return static_cast<std::size_t>(vertex) >= _vertices.size(); };
    if (triangles.size() % 3 != 0 || std::ranges::any_of(triangles, isMissing)) {
        throw std::out_of_range("A triangle names a vertex that the mesh does not have");
    }
    _triangles.assign(triangles.begin(), triangles.end());
    ++_geometryVersion;
}

void Mesh::SetSkin(Asset<const Skeleton> skeleton, std::span<const JointWeights> weights) {
    // Without a skeleton the count is zero, so only an empty list of weights passes.
    const int jointCount = skeleton ? std::min(skeleton->JointCount(), Skeleton::MaxJoints) : 0;
    for (const JointWeights& vertex : weights) {
        if (std::ranges::max(vertex.joints) >= jointCount) {
            throw std::out_of_range("A vertex names a joint that the skeleton does not have");
        }
    }
    _skeleton = std::move(skeleton);
    _weights.assign(weights.begin(), weights.end());
    ++_geometryVersion;
}

const Bounds& Mesh::GetBounds() const {
    // The box is worked out on first request and kept until the vertices change. Without vertices
    // it has no extent.
    if (!_bounds) {
        Vector3 min = _vertices.empty() ? Vector3() : _vertices.front();
        Vector3 max = min;
        for (const Vector3& vertex : _vertices) {
            min = glm::min(min, vertex);
            max = glm::max(max, vertex);
        }
        _bounds = Bounds::FromMinMax(min, max);
    }
    return *_bounds;
}

}  // namespace Platform
