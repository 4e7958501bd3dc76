#include "screen_quad.glsl"

#ifdef FRAGMENT
void main() { o_color = mainTexture(v_uv); }
#endif
