#pragma once

#include <GLES3/gl3.h>

#include <array>
#include <memory>
#include <optional>
#include <utility>

#include "platform/render/frustum.h"
#include "platform/render/mesh.h"
#include "platform/render/shader.h"
#include "platform/render/texture.h"
#include "platform/window/gl_surface_private.h"

namespace Platform {

using GlContext = std::shared_ptr<GlSurface>;

/// Owns one OpenGL object. An asset may outlive the context that it was drawn in, which takes its objects with it.
class GlObject {
public:
    static GlObject Buffer(const GlContext& context);
    static GlObject VertexArray(const GlContext& context);
    static GlObject Texture(const GlContext& context);
    static GlObject Framebuffer(const GlContext& context);
    static GlObject Renderbuffer(const GlContext& context);
    static GlObject Query(const GlContext& context);
    static GlObject Program(const GlContext& context);

    GlObject() = default;
    GlObject(GlObject&& other) noexcept { *this = std::move(other); }
    GlObject& operator=(GlObject&& other) noexcept;
    ~GlObject();

    GLuint Name() const { return _name; }
    bool IsLost() const { return _context.expired(); }

private:
    using Create = void (*)(GLsizei, GLuint*);
    using Release = void (*)(GLsizei, const GLuint*);

    GlObject(const GlContext& context, Create create, Release release);

    std::weak_ptr<GlSurface> _context;
    GLuint _name = 0;
    Release _release = nullptr;
};

/// The vertex inputs of every program.
enum VertexAttribute : GLuint { PositionInput, ColorInput, UvInput, NormalInput, JointsInput, WeightsInput };

struct GpuTexture {
    /// Binds the texture, uploading what the GPU has not seen.
    static void Bind(const Texture& texture, const GlContext& context);

    GlObject object;
};

struct GpuMesh {
    /// Binds the mesh's vertex array, uploading the mesh if it has changed.
    static GpuMesh& Bind(const Mesh& mesh, const GlContext& context);

    /// Leaves the bound mesh's index buffer with the clusters that are in view, and returns how many indices that is.
    /// A software renderer pays for every triangle that it is given, on screen or not.
    std::size_t KeepVisibleClusters(const Mesh& mesh, const Frustum& frustum);

    GlObject vertexArray;
    GlObject vertices;
    GlObject indices;
    std::pair<std::uint32_t, std::uint32_t> versions;
    int influences = 0;  // the most joints that move any one vertex

    // Only for a large rigid mesh on a software renderer.
    std::vector<Bounds> clusters;  // each around a run of triangles
    std::vector<int> visibleIndices;
};

/// One linked variant of a `ShaderProgram`.
struct GpuProgram {
    struct Property {
        ShaderProperty id;
        GLint location;
        bool isScalar;
    };

    GlObject object;
    GLint model = -1;
    GLint uvRect = -1;
    std::vector<Property> properties;
    std::uint64_t preparedForList = 0;  // the draw list whose camera and lights its uniforms hold
};

struct GpuPrograms {
    static constexpr int MaxInfluences = 4;

    /// Compiles the variant on first use. Null for a program that does not compile, which is reported once.
    static GpuProgram* Find(const ShaderProgram& program, bool textured, int influences, const GlContext& context);

    std::weak_ptr<GlSurface> context;
    bool isBroken = false;
    std::array<std::array<std::optional<GpuProgram>, MaxInfluences + 1>, 2> variants;
};

}  // namespace Platform
