#pragma once

#include "platform/render/draw_list.h"
#include "platform/render/gpu_resources_private.h"
#include "platform/render/graphics.h"
#include "platform/render/lighting.h"
#include "platform/render/occlusion_probes_private.h"

namespace Platform {

/// Turns draw lists into OpenGL calls.
class GlDevice {
public:
    enum class Target { Window, OffScreen, Still };

    explicit GlDevice(GlContext context);

    const GlContext& Context() const { return _context; }

    /// The target starts black, with nothing in its depth buffer.
    /// A still is complete in itself: it neither uses nor changes what earlier frames found to be hidden.
    void BeginFrame(Target target, int width, int height);
    void ClearColor(const Color& color) { _pendingColor = color; }
    void ClearDepth() { _isDepthStale = true; }
    void Draw(const DrawList& list, const Lights& lights);
    DrawStatistics EndFrame();

    /// The off-screen target, after a frame.
    Image ReadPixels() const;

private:
    void BindOffScreenTarget();
    void ApplyClears(bool needsDepth);
    void UploadTriangles(const DrawList& list);
    void DrawCall(const DrawList& list, const DrawList::Call& call, std::size_t streamOffset, const Lights& lights);
    void ApplyState(const Shader& shader, bool isMirrored) const;
    void Use(GpuProgram& program, const View& view, const Lights& lights) const;

    GlContext _context;
    GlObject _streamArray;
    GlObject _streamVertices;
    GlObject _streamIndices;
    std::vector<std::uint32_t> _indices;
    std::uint64_t _listCount = 0;
    OcclusionProbes _probes;
    Target _target = Target::Window;
    int _trianglesAtLastFlush = 0;

    GlObject _framebuffer;
    GlObject _colorBuffer;
    GlObject _depthBuffer;
    std::pair<int, int> _framebufferSize;
    std::pair<int, int> _size;

    // Clears wait until something needs them: most UI cameras never touch the depth buffer at all.
    std::optional<Color> _pendingColor;
    bool _isDepthStale = true;

    DrawStatistics _statistics;
};

}  // namespace Platform
