// The sky's gradient. "_Factors" is the zenith's share at the corners: top left, top right, bottom left, bottom right.
#include "common.glsl"

varying float v_height;

#ifdef VERTEX
uniform vec4 _Factors;

void main() {
    gl_Position = u_objectToClip * vec4(a_position, 1.0);
    v_height = mix(mix(_Factors.x, _Factors.y, a_uv.x), mix(_Factors.z, _Factors.w, a_uv.x), a_uv.y);
}
#else
uniform vec4 _ZenithColor;
uniform vec4 _HorizonColor;

void main() { o_color = mix(_HorizonColor, _ZenithColor, clamp(v_height, 0.0, 1.0)); }
#endif
