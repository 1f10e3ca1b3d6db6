/*
 * Pairs each OpenGL create call with its delete call, so that an object is deleted once, and only
 * while its context still exists.
 */
#include "platform/render/gpu_resources_private.h"

namespace Platform {

GlObject::GlObject(const GlContext& context, Create create, Release release) : _context(context), _release(release) {
    create(1, &_name);
}

GlObject GlObject::Buffer(const GlContext& context) { return {context, glGenBuffers, glDeleteBuffers}; }
GlObject GlObject::VertexArray(const GlContext& context) { return {context, glGenVertexArrays, glDeleteVertexArrays}; }
GlObject GlObject::Texture(const GlContext& context) { return {context, glGenTextures, glDeleteTextures}; }
GlObject GlObject::Framebuffer(const GlContext& context) { return {context, glGenFramebuffers, glDeleteFramebuffers}; }
GlObject GlObject::Renderbuffer(const GlContext& context) {
    return {context, glGenRenderbuffers, glDeleteRenderbuffers};
}
GlObject GlObject::Query(const GlContext& context) { return {context, glGenQueries, glDeleteQueries}; }
// Programs are created and deleted singly in OpenGL, so two adapters give those calls the counted
// signature of the others.
GlObject GlObject::Program(const GlContext& context) {
    return {context, [](GLsizei, GLuint* name) { *name = glCreateProgram(); },
            [](GLsizei, const GLuint* name) { glDeleteProgram(*name); }};
}

// The swap leaves the old object with `other`, whose destructor releases it. The move constructor
// swaps with an empty object.
GlObject& GlObject::operator=(GlObject&& other) noexcept {
    std::swap(_context, other._context);
    std::swap(_name, other._name);
    std::swap(_release, other._release);
    return *this;
}

GlObject::~GlObject() {
    // An empty object has no context, which counts as expired, so its null `_release` is not
    // called.
    if (!IsLost()) _release(1, &_name);
}

}  // namespace Platform
