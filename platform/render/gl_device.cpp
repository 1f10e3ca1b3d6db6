/*
 * Draws finished draw lists with OpenGL into the window or an off-screen target. Between
 * `BeginFrame` and `EndFrame`, each `Draw` carries out the waiting clears, uploads the triangles
 * of all its calls in one go and then issues the calls in order. `DrawCall` binds the mesh or the
 * shared stream, then sets the program, its uniforms and the state. Clears are put off until
 * something is drawn, and a depth buffer that is still stale is not tested. GL state is not
 * restored after a call, so `ApplyState` sets it anew for the next.
 */
#include <glm/ext/matrix_float3x3.hpp>
#include <glm/ext/matrix_float3x4.hpp>
#include <glm/matrix.hpp>

#include "platform/render/gl_device_private.h"

namespace Platform {

namespace {

/// A software renderer fills pixels on other threads, but only those of what it has been told to start on.
constexpr int TrianglesPerFlush = 12000;

void SetEnabled(GLenum capability, bool enabled) { enabled ? glEnable(capability) : glDisable(capability); }

void SetMatrices(GLint location, std::span<const Matrix4> matrices) {
    std::array<glm::mat3x4, Skeleton::MaxJoints> rows;
    const std::size_t count = std::min(matrices.size(), rows.size());
    // The last row of an affine matrix is always 0, 0, 0, 1, so only the other three rows are
    // sent: 12 floats a joint in place of 16.
    for (std::size_t index = 0; index < count; ++index) rows[index] = glm::mat3x4(glm::transpose(matrices[index]));
    glUniformMatrix3x4fv(location, static_cast<GLsizei>(count), GL_FALSE, &rows[0][0].x);
}

void SetProperties(const GpuProgram& program, const DrawList::Call& call) {
    for (const GpuProgram::Property& property : program.properties) {
        const Vector4* found = call.material->Resolve(property.id, *call.overrides);
        // A uniform keeps its value between calls, so an unset property is written as zeros, not
        // left with the last call's value.
        const Vector4 value = found ? *found : Vector4();
        property.isScalar ? glUniform1f(property.location, value.x) : glUniform4fv(property.location, 1, &value.x);
    }
    if (program.uvRect >= 0) {
        glUniform4f(program.uvRect, call.uvRect.x, call.uvRect.y, call.uvRect.width, call.uvRect.height);
    }
}

bool NeedsDepthBuffer(const DrawList::Call& call) {
    const Shader& shader = call.material->GetShader();
    // A blended call with the nearer-or-equal test is not counted: against a cleared depth buffer
    // it would pass everywhere. `oncePerPixel` needs the stencil, which is cleared together with
    // depth.
    return shader.WritesDepth() || shader.depthTest == DepthTest::Behind || shader.oncePerPixel;
}

}  // namespace

GlDevice::GlDevice(GlContext context)
    : _context(std::move(context)),
      _streamArray(GlObject::VertexArray(_context)),
      _streamVertices(GlObject::Buffer(_context)),
      _streamIndices(GlObject::Buffer(_context)) {
    glBindVertexArray(_streamArray.Name());
    glBindBuffer(GL_ARRAY_BUFFER, _streamVertices.Name());
    // The vertex array remembers this binding, so binding `_streamArray` later brings the indices
    // along.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _streamIndices.Name());
    const auto feed = [](VertexAttribute input, int size, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(input);
        glVertexAttribPointer(input, size, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
    };
    feed(PositionInput, 3, GL_FLOAT, offsetof(Vertex, position));
    feed(ColorInput, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    feed(UvInput, 2, GL_FLOAT, offsetof(Vertex, uv));

    // What a mesh without colours or normals has instead.
    glVertexAttrib4f(ColorInput, 1.0f, 1.0f, 1.0f, 1.0f);
    glVertexAttrib3f(NormalInput, 0.0f, 1.0f, 0.0f);

    glDisable(GL_DITHER);
    // Colours arrive premultiplied, so the source is added whole; with alpha 0 it only adds light.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Passes where the stencil is not yet 1 and then sets it, so a pixel is drawn once until the
    // next clear.
    glStencilFunc(GL_NOTEQUAL, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
}

void GlDevice::BeginFrame(Target target, int width, int height) {
    _size = {width, height};
    _target = target;
    if (target != Target::Still) _probes.NextFrame();
    if (target != Target::Window) {
        BindOffScreenTarget();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    glViewport(0, 0, width, height);
    ClearColor(Colors::Black);
    ClearDepth();
    _statistics = {};
    _trianglesAtLastFlush = 0;
}

void GlDevice::BindOffScreenTarget() {
    if (_framebuffer.IsLost()) {
        _framebuffer = GlObject::Framebuffer(_context);
        _colorBuffer = GlObject::Renderbuffer(_context);
        _depthBuffer = GlObject::Renderbuffer(_context);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
    if (_framebufferSize == _size) return;

    const auto attach = [&](const GlObject& buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
        glRenderbufferStorage(GL_RENDERBUFFER, format, _size.first, _size.second);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
    };
    attach(_colorBuffer, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(_depthBuffer, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
    _framebufferSize = _size;
}

void GlDevice::ApplyClears(bool needsDepth) {
    GLbitfield buffers = 0;
    if (const std::optional<Color> color = std::exchange(_pendingColor, std::nullopt)) {
        // `glClear` obeys the write masks, and the last draw may have left them off.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClearColor(color->r, color->g, color->b, 1.0f);
        buffers |= GL_COLOR_BUFFER_BIT;
    }
    // `needsDepth` is asked first, so that the stale mark stays for a later list when this one has
    // no use for depth.
    if (needsDepth && std::exchange(_isDepthStale, false)) {
        glDepthMask(GL_TRUE);
        buffers |= GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
    }
    if (buffers != 0) glClear(buffers);
}

void GlDevice::Draw(const DrawList& list, const Lights& lights) {
    if (list.Calls().empty()) return;
    // A new number makes `Use` set the camera and light uniforms again in each program.
    ++_listCount;
    ApplyClears(std::ranges::any_of(list.Calls(), NeedsDepthBuffer));
    UploadTriangles(list);

    std::size_t streamOffset = 0;
    for (const DrawList::Call& call : list.Calls()) {
        const auto draw = [&] { DrawCall(list, call, streamOffset, lights); };
        const bool seldomShows = call.mesh && call.material->GetShader().depthTest == DepthTest::Behind;
        if (!seldomShows || _target == Target::Still) {
            draw();
        } else if (_probes.Begin(call.overrides, _context)) {
            draw();
            _probes.End();
        }
        // Advances past skipped calls too, since the upload holds the indices of all: after 6
        // indices the next call starts at byte 24. A mesh call has none of its own and adds 0.
        streamOffset += std::span(call.indices).size_bytes();

        if (_context->IsSoftware() && _statistics.triangles - _trianglesAtLastFlush >= TrianglesPerFlush) {
            glFlush();
            _trianglesAtLastFlush = _statistics.triangles;
        }
    }
}

void GlDevice::DrawCall(const DrawList& list, const DrawList::Call& call, std::size_t streamOffset,
                        const Lights& lights) {
    // Streamed vertices are already in world space and need no further move.
    static constexpr Matrix4 Identity(1.0f);
    std::span<const Matrix4> matrices(&Identity, 1);
    std::size_t indexCount = call.indices.size();
    int influences = 0;
    if (call.mesh) {
        GpuMesh& mesh = GpuMesh::Bind(*call.mesh, _context);
        matrices = list.Matrices().subspan(call.firstMatrix, call.matrixCount);
        // Multiplying in the first matrix puts the frustum in the mesh's own space.
        indexCount = mesh.KeepVisibleClusters(*call.mesh, Frustum(list.GetView().viewProjection * matrices.front()));
        influences = matrices.size() > 1 ? mesh.influences : 0;
    } else {
        glBindVertexArray(_streamArray.Name());
    }

    const Shader& shader = call.material->GetShader();
    GpuProgram* program = GpuPrograms::Find(*shader.program, call.texture != nullptr, influences, _context);
    if (!program || indexCount == 0) return;
    // Must come before the uniforms below, as `glUniform` calls write to the program in use.
    Use(*program, list.GetView(), lights);
    if (program->model >= 0) SetMatrices(program->model, matrices);
    SetProperties(*program, call);
    if (call.texture) GpuTexture::Bind(*call.texture, _context);
    // A negative determinant means mirroring, which reverses the winding of the triangles.
    ApplyState(shader, glm::determinant(glm::mat3(matrices.front())) < 0.0f);

    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(call.mesh ? 0 : streamOffset));
    ++_statistics.drawCalls;
    _statistics.triangles += static_cast<int>(indexCount / 3);
}

void GlDevice::UploadTriangles(const DrawList& list) {
    if (list.Vertices().empty()) return;
    _indices.clear();
    for (const DrawList::Call& call : list.Calls()) {
        _indices.insert(_indices.end(), call.indices.begin(), call.indices.end());
    }
    // Bound first, or the index data would go to the buffer of whichever mesh was drawn last.
    glBindVertexArray(_streamArray.Name());
    glBindBuffer(GL_ARRAY_BUFFER, _streamVertices.Name());
    glBufferData(GL_ARRAY_BUFFER, list.Vertices().size_bytes(), list.Vertices().data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(_indices).size_bytes(), _indices.data(), GL_STREAM_DRAW);
}

void GlDevice::ApplyState(const Shader& shader, bool isMirrored) const {
    const GLboolean writesColor = shader.blend != BlendMode::DepthOnly;
    glColorMask(writesColor, writesColor, writesColor, writesColor);
    SetEnabled(GL_BLEND, !shader.WritesDepth());
    // GL writes depth only while the test is on, so a shader that writes with `Always` keeps it on
    // and compares with `GL_ALWAYS`. A stale buffer still holds old depths and must not be tested.
    SetEnabled(GL_DEPTH_TEST, !_isDepthStale && (shader.depthTest != DepthTest::Always || shader.WritesDepth()));
    glDepthFunc(shader.depthTest == DepthTest::Always   ? GL_ALWAYS
                : shader.depthTest == DepthTest::Behind ? GL_GREATER
                                                        : GL_LEQUAL);
    glDepthMask(shader.WritesDepth());
    SetEnabled(GL_STENCIL_TEST, shader.oncePerPixel);
    SetEnabled(GL_CULL_FACE, shader.cullBack);
    glFrontFace(isMirrored ? GL_CCW : GL_CW);
}

void GlDevice::Use(GpuProgram& program, const View& view, const Lights& lights) const {
    const GLuint name = program.object.Name();
    glUseProgram(name);
    // Camera and lights are the same for the whole list, so a program is given them once a list,
    // however many calls use it.
    if (std::exchange(program.preparedForList, _listCount) == _listCount) return;

    const auto setDirection = [&](const char* uniform, const Vector3& travel) {
        // Lights and view are given by the way they travel; the shader gets the opposite way.
        const Vector3 towards = -Normalized(travel);
        glUniform3fv(glGetUniformLocation(name, uniform), 1, &towards.x);
    };
    const auto setColor = [&](const char* uniform, const Color& color) {
        glUniform3f(glGetUniformLocation(name, uniform), color.r, color.g, color.b);
    };
    glUniformMatrix4fv(glGetUniformLocation(name, "uViewProjection"), 1, GL_FALSE, &view.viewProjection[0].x);
    setDirection("uToViewer", view.forward);
    setDirection("uToKey", lights.keyDirection);
    setDirection("uToFill", lights.fillDirection);
    setColor("uKeyColor", lights.keyColor);
    setColor("uFillColor", lights.fillColor);
    setColor("uSkyColor", lights.skyColor);
    setColor("uGroundColor", lights.groundColor);
    setColor("uRimColor", lights.rimColor);
}

DrawStatistics GlDevice::EndFrame() {
    // A frame in which nothing was drawn still gets its colour; depth is no longer needed by now.
    ApplyClears(false);
    return _statistics;
}

Image GlDevice::ReadPixels() const {
    Image image(_size.first, _size.second);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // Makes the image opaque, whatever alpha the draws left.
    for (Color32& pixel : image.pixels) pixel.a = 255;
    return image;
}

}  // namespace Platform
