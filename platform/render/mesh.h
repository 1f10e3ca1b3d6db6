#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "platform/render/color32.h"
#include "platform/render/skeleton.h"

namespace Platform {

struct GpuMesh;

/// The joints that move one vertex, the heaviest first.
struct JointWeights {
    std::array<std::uint8_t, 4> joints{};
    Vector4 weights;
};

/// Triangles, clockwise seen from the front. A vertex without a colour is white. Setters reuse the mesh's buffers.
class Mesh {
public:
    /// "Models/File#Mesh", or "Models/File" for its first mesh. Empty, with an error logged, for an unreadable file.
    static Asset<Mesh> Load(std::string_view path);

    Mesh() = default;
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    std::span<const Vector3> Vertices() const { return _vertices; }
    std::span<const Vector3> Normals() const { return _normals; }
    std::span<const Vector2> Uvs() const { return _uvs; }
    std::span<const Color32> Colors() const { return _colors; }
    std::span<const int> Triangles() const { return _triangles; }
    std::span<const JointWeights> Weights() const { return _weights; }

    /// Null for a rigid mesh.
    const Asset<const Skeleton>& GetSkeleton() const { return _skeleton; }

    void Clear();
    void SetVertices(std::span<const Vector3> vertices);
    void SetNormals(std::span<const Vector3> normals);
    void SetUvs(std::span<const Vector2> uvs);
    void SetColors(std::span<const Color32> colors);

    /// Three vertex numbers each. Throws for a vertex that the mesh does not have, so set the vertices first.
    void SetTriangles(std::span<const int> triangles);

    /// Throws for a joint that the skeleton does not have.
    void SetSkin(Asset<const Skeleton> skeleton, std::span<const JointWeights> weights);

    /// The box around the vertices, unless another was set since they were.
    const Bounds& GetBounds() const;
    void SetBounds(const Bounds& bounds) { _bounds = bounds; }

    /// Each rises when that part of the mesh changes.
    std::uint32_t GeometryVersion() const { return _geometryVersion; }
    std::uint32_t ColorVersion() const { return _colorVersion; }

private:
    friend struct GpuMesh;

    std::vector<Vector3> _vertices;
    std::vector<Vector3> _normals;
    std::vector<Vector2> _uvs;
    std::vector<Color32> _colors;
    std::vector<int> _triangles;
    std::vector<JointWeights> _weights;
    Asset<const Skeleton> _skeleton;

    std::uint32_t _geometryVersion = 0;
    std::uint32_t _colorVersion = 0;
    mutable std::optional<Bounds> _bounds;
    mutable std::shared_ptr<GpuMesh> _gpu;
};

}  // namespace Platform
