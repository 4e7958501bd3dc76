// The texture's colour x the vertex colour, with the vertex colour's alpha alone.
#include "common.glsl"

varying vec2 v_uv;
varying vec4 v_color;

#ifdef VERTEX
void main() {
    gl_Position = u_objectToClip * vec4(a_position, 1.0);
    v_uv = a_uv;
    v_color = a_color;
}
#else
void main() { o_color = vec4(mainTexture(v_uv).rgb, 1.0) * v_color; }
#endif
