// The vertex stage of a full-screen copy. Include it and write the fragment stage.
#include "common.glsl"

varying vec2 v_uv;

#ifdef VERTEX
void main() {
    gl_Position = u_objectToClip * vec4(a_position, 1.0);
    v_uv = a_uv;
}
#endif
