#include "screen_quad.glsl"

#ifdef FRAGMENT
uniform sampler2D _Capture;
uniform vec4 _Intensity;

void main() { o_color = mix(mainTexture(v_uv), texture(_Capture, v_uv), _Intensity.x); }
#endif
