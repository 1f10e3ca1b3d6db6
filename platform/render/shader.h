#pragma once

#include <optional>
#include <string>

#include "platform/render/property_block.h"
#include "platform/resources/fields.h"

namespace Platform {

struct GpuPrograms;

/// The GLSL of "<path>.glsl", which holds both stages. It is compiled when it is first drawn with.
class ShaderProgram {
public:
    /// A program whose file is missing is reported, and draws nothing.
    static Asset<ShaderProgram> Load(std::string_view path);

private:
    friend struct GpuPrograms;

    std::string _file;
    std::string _source;
    mutable std::shared_ptr<GpuPrograms> _gpu;
};

/// Shader properties in data: {"_Name": number or colour, ...}.
struct PropertyValues {
    static PropertyValues FromData(const Data& data);

    void WriteTo(PropertyBlock& block) const;

    std::vector<std::pair<ShaderProperty, Vector4>> values;
};

enum class BlendMode { Opaque, Alpha, Additive, DepthOnly };
enum class DepthTest { InFront, Behind, Always };

/// A program and the way that its pixels reach the screen.
struct Shader {
    /// Things from this queue on are drawn in sorting order; those before it, nearest first.
    static constexpr int BlendedQueue = 3000;

    /// The shader "Shaders/<name>". One that is missing or malformed is reported, and draws nothing.
    static Asset<Shader> Find(std::string_view name);

    static void Describe(Fields<Shader>& fields);

    bool WritesDepth() const { return blend == BlendMode::Opaque || blend == BlendMode::DepthOnly; }

    Asset<ShaderProgram> program;
    int queue = BlendedQueue;  // lower queues are drawn first
    BlendMode blend = BlendMode::Alpha;
    DepthTest depthTest = DepthTest::InFront;
    bool cullBack = false;
    bool oncePerPixel = false;  // overlapping triangles don't blend twice

    /// The geometry is moved to world space and tinted on the CPU, so that many renderers can share a draw call.
    bool batched = false;

    PropertyValues properties;                    // the program's own uniforms, with their defaults
    std::optional<ShaderProperty> hiddenWithout;  // a property at whose 0 there is nothing to draw
};

}  // namespace Platform
