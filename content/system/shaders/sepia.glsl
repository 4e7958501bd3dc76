#include "screen_quad.glsl"

#ifdef FRAGMENT
void main() {
    float brightness = dot(mainTexture(v_uv).rgb, vec3(0.3, 0.59, 0.11));
    o_color = vec4(brightness + vec3(0.16, 0.02, -0.16), 1.0);
}
#endif
