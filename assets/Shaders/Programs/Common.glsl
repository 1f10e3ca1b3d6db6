// Put before every program. The engine defines VERTEX for the vertex stage, TEXTURED when a texture is bound,
// INFLUENCES (joints per vertex, 0 for a rigid mesh), MAX_JOINTS and MIP_BIAS.
precision highp float;

#ifdef VERTEX
#define VARYING out
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec3 aNormal;
layout(location = 4) in vec4 aJoints;
layout(location = 5) in vec4 aWeights;

uniform mat4 uViewProjection;

// An affine transform is held as its three rows: one for a rigid mesh, one a joint for a skinned one.
#if INFLUENCES == 0
uniform mat3x4 uModel[1];
mat3x4 ModelMatrix() { return uModel[0]; }
#else
uniform mat3x4 uModel[MAX_JOINTS];
mat3x4 ModelMatrix() {
    mat3x4 blend = uModel[int(aJoints.x)] * aWeights.x;
#if INFLUENCES > 1
    blend += uModel[int(aJoints.y)] * aWeights.y;
#endif
#if INFLUENCES > 2
    blend += uModel[int(aJoints.z)] * aWeights.z + uModel[int(aJoints.w)] * aWeights.w;
#endif
    return blend;
}
#endif

vec3 ToWorld(mat3x4 model, vec3 position) { return vec4(position, 1.0) * model; }

#else
#define VARYING in
out vec4 oColor;  // premultiplied

#ifdef TEXTURED
uniform sampler2D uTexture;
vec4 SampleTexture(vec2 uv) { return texture(uTexture, uv, MIP_BIAS); }
#endif
#endif
