// Opaque scenery whose light is baked into its vertex colours.
VARYING vec3 vColor;

#ifdef VERTEX
uniform vec4 _Color;

void main() {
    vColor = aColor.rgb * _Color.rgb;
    gl_Position = uViewProjection * vec4(ToWorld(ModelMatrix(), aPosition), 1.0);
}
#else
void main() { oColor = vec4(vColor, 1.0); }
#endif
