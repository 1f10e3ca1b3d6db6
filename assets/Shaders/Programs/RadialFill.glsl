// Shows the share _Value of a sprite: a sector that opens anticlockwise from _StartAngle (degrees, 90 is up).
VARYING vec4 vColor;
VARYING vec2 vUv;
VARYING vec2 vFromCentre;  // turned so that +x points along the start angle

#ifdef VERTEX
uniform vec4 uUvRect;
uniform float _StartAngle;

void main() {
    vec2 offset = (aUv - uUvRect.xy) / uUvRect.zw - 0.5;
    float angle = radians(_StartAngle);
    vFromCentre = mat2(cos(angle), -sin(angle), sin(angle), cos(angle)) * offset;
    vColor = aColor;
    vUv = aUv;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
#else
uniform float _Value;

void main() {
    float turn = 0.5 + atan(-vFromCentre.y, -vFromCentre.x) / 6.2831853;
    float softness = 0.004;
    float shown = clamp((_Value * (1.0 + softness) - turn) / softness, 0.0, 1.0);
#ifdef TEXTURED
    oColor = SampleTexture(vUv) * vColor * shown;
#else
    oColor = vColor * shown;
#endif
}
#endif
