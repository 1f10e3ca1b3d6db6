// Batched triangles. Their positions are in world space and their colours are tinted and premultiplied.
VARYING vec4 vColor;
#ifdef TEXTURED
VARYING vec2 vUv;
#endif

#ifdef VERTEX
void main() {
    vColor = aColor;
#ifdef TEXTURED
    vUv = aUv;
#endif
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
#else
void main() {
#ifdef TEXTURED
    oColor = SampleTexture(vUv) * vColor;
#else
    oColor = vColor;
#endif
}
#endif
