#pragma once

#include <span>
#include <vector>

#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace Platform {

/// A corner of a batched triangle: in world space, with straight alpha.
struct Vertex {
    Vector3 position;
    Color32 color;
    Vector2 uv;
};

/// Where a camera stands and what it sees.
struct View {
    Matrix4 viewProjection;
    Vector3 position;
    Vector3 right = Axis::Right;
    Vector3 up = Axis::Up;
    Vector3 forward = Axis::Forward;
};

/// What one camera draws, gathered into as few draw calls as keep the picture the same: batched triangles join an
/// earlier call of their kind whenever nothing drawn in between overlaps them on screen. It keeps its buffers.
class DrawList {
public:
    /// A rectangle in clip space.
    struct Area {
        Vector2 min{1.0f};
        Vector2 max{-1.0f};
    };

    struct Call {
        const Material* material = nullptr;
        const PropertyBlock* overrides = nullptr;
        const Texture* texture = nullptr;

        // Either one mesh with its matrices (one, or one a joint) ...
        const Mesh* mesh = nullptr;
        std::size_t firstMatrix = 0;
        std::size_t matrixCount = 0;

        // ... or triangles over the list's vertices.
        std::vector<std::uint32_t> indices;
        std::vector<Area> covered;
        Rect uvRect;  // around the texture coordinates, for a shader with properties of its own
    };

    // For renderers.

    const View& GetView() const { return _view; }

    /// The texture of all that this renderer adds, in place of the material's.
    void SetTexture(const Texture* texture) { _texture = texture; }

    /// The corners go round the quad.
    void AddQuad(const Vertex& first, const Vertex& second, const Vertex& third, const Vertex& fourth);
    void AddTriangle(const Vertex& first, const Vertex& second, const Vertex& third);
    void AddMesh(const Mesh& mesh, const Matrix4& localToWorld);

    /// One matrix a joint, from the mesh's space to the world.
    void AddSkinnedMesh(const Mesh& mesh, std::span<const Matrix4> skinMatrices);

    // For cameras. What is handed in must live until the list has been drawn.

    void Reset(const View& view);
    void BeginItem(const Material& material, const PropertyBlock& overrides);
    void EndItem();

    std::span<const Call> Calls() const { return {_calls.data(), _callCount}; }

    /// Tinted and premultiplied.
    std::span<const Vertex> Vertices() const { return _vertices; }
    std::span<const Matrix4> Matrices() const { return _matrices; }

private:
    Call& NewCall();
    Call* FindCallToJoin(const Area& area);
    bool ApplyTint(std::span<Vertex> vertices) const;
    Area AreaOf(std::span<const Vertex> vertices) const;

    View _view;
    std::vector<Call> _calls;  // those past the count wait to be used again
    std::size_t _callCount = 0;
    std::vector<Vertex> _vertices;
    std::vector<Matrix4> _matrices;

    // The item between `BeginItem` and `EndItem`.
    const Material* _material = nullptr;
    const PropertyBlock* _overrides = nullptr;
    const Texture* _texture = nullptr;
    std::size_t _firstVertex = 0;
    std::vector<std::uint32_t> _indices;
};

}  // namespace Platform
