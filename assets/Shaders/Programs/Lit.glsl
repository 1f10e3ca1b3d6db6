// Vertex colours under the scene's key, fill, ambient and rim lights. _EffectAlpha flashes them to _EffectColor.
VARYING vec3 vColor;

#ifdef VERTEX
uniform vec4 _Color;
uniform vec4 _EffectColor;
uniform float _EffectAlpha;

uniform vec3 uToViewer;
uniform vec3 uToKey, uKeyColor;
uniform vec3 uToFill, uFillColor;
uniform vec3 uSkyColor, uGroundColor;
uniform vec3 uRimColor;

void main() {
    mat3x4 model = ModelMatrix();
    vec3 normal = normalize(vec4(aNormal, 0.0) * model);

    // The key wraps a little past the terminator, which keeps faceted faces from going flat black.
    float key = max(dot(normal, uToKey) * 0.8 + 0.2, 0.0);
    float fill = max(dot(normal, uToFill), 0.0);
    vec3 light = mix(uGroundColor, uSkyColor, normal.y * 0.5 + 0.5) + uKeyColor * key + uFillColor * fill;

    float edge = 1.0 - abs(dot(normal, uToViewer));
    vec3 rim = uRimColor * (edge * edge * edge * (normal.y * 0.35 + 0.65));

    vColor = mix(aColor.rgb * _Color.rgb * light + rim, _EffectColor.rgb, _EffectAlpha * _EffectColor.a);
    gl_Position = uViewProjection * vec4(ToWorld(model, aPosition), 1.0);
}
#else
void main() { oColor = vec4(vColor, 1.0); }
#endif
