// A flat shape, drawn where scenery hides the mesh.
#ifdef VERTEX
uniform vec3 uToViewer;
uniform float _Clearance;  // how far behind something the mesh must be; feet that dip into the floor don't count

void main() {
    vec3 position = ToWorld(ModelMatrix(), aPosition);
    gl_Position = uViewProjection * vec4(position, 1.0);
    vec4 nearer = uViewProjection * vec4(position + uToViewer * _Clearance, 1.0);
    gl_Position.z = nearer.z / nearer.w * gl_Position.w;
}
#else
uniform vec4 _Color;
uniform float _SeeThroughOpacity;

void main() { oColor = vec4(_Color.rgb, 1.0) * _SeeThroughOpacity; }
#endif
