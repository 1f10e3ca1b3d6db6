/*
 * Keeps the GPU's copy of a mesh in step with the mesh. Bind creates the vertex array and buffers
 * when there are none or their context is gone, and uploads again when a version differs.
 * AttributeWriter packs the attribute arrays end to end in one vertex buffer and points the shader
 * inputs at them. For a large rigid mesh on a software renderer, Bind also finds the bounds of
 * short runs of triangles. KeepVisibleClusters then refills the index buffer with the runs in
 * view, and needs the vertex array to be bound still.
 */
#include <cstddef>

#include "platform/render/gpu_resources_private.h"

namespace Platform {

namespace {

// Sizes are in indices, three to a triangle. The smallest mesh to be clustered has 3000, which
// makes 63 clusters: 62 of 48 indices and a last one of 24.
constexpr std::size_t ClusterIndices = 16 * 3;
constexpr std::size_t MinClusteredIndices = 1000 * 3;

/// Lays the arrays of a mesh one after another in the bound vertex buffer.
class AttributeWriter {
public:
    explicit AttributeWriter(std::size_t vertexCount) : _vertexCount(vertexCount) {}

    /// False, and nothing is written, unless there is a value for every vertex.
    template <class T>
    bool Append(std::span<const T> values) {
        _isComplete = values.size() >= _vertexCount;
        if (!_isComplete) return false;
        _start = _end;
        _end += values.size_bytes();
        _stride = sizeof(T);
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(_start), values.size_bytes(), values.data());
        return true;
    }

    /// Feeds an input from the array that was appended last, or leaves it at its default.
    void Feed(VertexAttribute input, int size, GLenum type, bool normalized = false, std::size_t offset = 0) const {
        if (!_isComplete) {
            // The vertex array remembers its inputs, so one that was fed by an earlier upload must
            // be switched off when the mesh no longer has that array.
            glDisableVertexAttribArray(input);
            return;
        }
        glEnableVertexAttribArray(input);
        // With a vertex buffer bound, the pointer argument is a byte offset into it. After 100
        // positions of 12 bytes, the colors start at 1200.
        glVertexAttribPointer(input, size, type, normalized, _stride, reinterpret_cast<const void*>(_start + offset));
    }

private:
    std::size_t _vertexCount;
    std::size_t _start = 0;
    std::size_t _end = 0;
    GLsizei _stride = 0;
    bool _isComplete = false;
};

// Counting stops at a vertex's first zero weight, so the used weights must come first: 0.5, 0.5,
// 0, 0 counts as 2. The count carries over from vertex to vertex and so ends as the maximum, and
// it is 1 at the least.
int CountInfluences(std::span<const JointWeights> vertices) {
    int influences = 1;
    for (const JointWeights& vertex : vertices) {
        while (influences < GpuPrograms::MaxInfluences && vertex.weights[influences] > 0.0f) ++influences;
    }
    return influences;
}

std::span<const int> ClusterOf(const Mesh& mesh, std::size_t cluster) {
    // The run must start within the mesh's indices. The last one may be shorter than the rest.
    const std::span rest = mesh.Triangles().subspan(cluster * ClusterIndices);
    return rest.first(std::min(ClusterIndices, rest.size()));
}

std::vector<Bounds> FindClusters(const Mesh& mesh) {
    std::vector<Bounds> clusters;
    while (clusters.size() * ClusterIndices < mesh.Triangles().size()) {
        const std::span indices = ClusterOf(mesh, clusters.size());
        // Starting from a vertex of the run keeps points outside it, such as the origin, from
        // stretching the bounds.
        Bounds& bounds = clusters.emplace_back(mesh.Vertices()[indices.front()]);
        for (const int vertex : indices) bounds.Enclose(mesh.Vertices()[vertex]);
    }
    return clusters;
}

void Upload(const Mesh& mesh, GpuMesh& gpu) {
    const std::size_t bytes = mesh.Vertices().size_bytes() + mesh.Colors().size_bytes() + mesh.Uvs().size_bytes() +
                              mesh.Normals().size_bytes() + mesh.Weights().size_bytes();
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices.Name());
    // Room for every array is reserved at once, because glBufferSubData cannot enlarge a buffer.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), nullptr, GL_STATIC_DRAW);

    AttributeWriter writer(mesh.Vertices().size());
    writer.Append(mesh.Vertices());
    writer.Feed(PositionInput, 3, GL_FLOAT);
    writer.Append(mesh.Colors());
    writer.Feed(ColorInput, 4, GL_UNSIGNED_BYTE, true);
    writer.Append(mesh.Uvs());
    writer.Feed(UvInput, 2, GL_FLOAT);
    writer.Append(mesh.Normals());
    writer.Feed(NormalInput, 3, GL_FLOAT);
    // Zero stands for a mesh without a full set of weights, which is what lets Bind cluster it.
    gpu.influences = writer.Append(mesh.Weights()) ? CountInfluences(mesh.Weights()) : 0;
    writer.Feed(JointsInput, 4, GL_UNSIGNED_BYTE, false, offsetof(JointWeights, joints));
    writer.Feed(WeightsInput, 4, GL_FLOAT, false, offsetof(JointWeights, weights));

    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices.Name());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, mesh.Triangles().size_bytes(), mesh.Triangles().data(), GL_STATIC_DRAW);
}

}  // namespace

GpuMesh& GpuMesh::Bind(const Mesh& mesh, const GlContext& context) {
    const bool isNew = !mesh._gpu || mesh._gpu->vertexArray.IsLost();
    if (isNew) {
        mesh._gpu = std::make_shared<GpuMesh>(GlObject::VertexArray(context), GlObject::Buffer(context),
                                              GlObject::Buffer(context));
    }
    GpuMesh& gpu = *mesh._gpu;
    // This comes before Upload because the vertex array records the attribute pointers and the
    // index buffer that Upload binds.
    glBindVertexArray(gpu.vertexArray.Name());
    const std::pair versions{mesh.GeometryVersion(), mesh.ColorVersion()};
    if (isNew || gpu.versions != versions) {
        Upload(mesh, gpu);
        gpu.versions = versions;
        const bool isLarge = mesh.Triangles().size() >= MinClusteredIndices;
        // Set again with each upload, so a mesh that has become small or gained weights loses its
        // old clusters and goes back to drawing all its indices.
        gpu.clusters =
            context->IsSoftware() && gpu.influences == 0 && isLarge ? FindClusters(mesh) : std::vector<Bounds>();
    }
    return gpu;
}

std::size_t GpuMesh::KeepVisibleClusters(const Mesh& mesh, const Frustum& frustum) {
    // Without clusters the index buffer still holds everything that Upload put there.
    if (clusters.empty()) return mesh.Triangles().size();
    visibleIndices.clear();
    visibleIndices.reserve(mesh.Triangles().size());
    for (std::size_t cluster = 0; cluster < clusters.size(); ++cluster) {
        if (!frustum.Touches(clusters[cluster])) continue;
        const std::span run = ClusterOf(mesh, cluster);
        visibleIndices.insert(visibleIndices.end(), run.begin(), run.end());
    }
    // This replaces the full index list, so the buffer suits this frustum alone. The next call
    // starts again from the mesh's own triangles, not from what is left here.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(visibleIndices).size_bytes(), visibleIndices.data(),
                 GL_STREAM_DRAW);
    return visibleIndices.size();
}

}  // namespace Platform
