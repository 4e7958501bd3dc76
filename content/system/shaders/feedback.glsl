// Mixes the previous frame back in, moved a little, so that the movement builds up. One of BLUR, STRETCH and SPIN.
#include "screen_quad.glsl"

#ifdef FRAGMENT
uniform sampler2D _Prev;
uniform vec4 _Alpha;
uniform vec4 _Scale;
uniform vec4 _Offset;
uniform vec4 _BlendColor;
uniform mat4 _Matrix;

vec3 previous(vec2 fromCentre) { return texture(_Prev, fromCentre + 0.5).rgb; }

void main() {
    vec2 point = v_uv - 0.5;
#if defined(BLUR)
    vec3 earlier = previous((point - _Offset.xy) * _Scale.x + _Offset.xy);
#elif defined(STRETCH)
    vec3 earlier = previous(point / vec2(1.0, max(_Scale.x, 0.01))) * _BlendColor.rgb;
#else
    vec2 size = vec2(textureSize(_Prev, 0));  // turned in pixels, so that it is not sheared
    vec3 earlier = previous(mat2(_Matrix) * (point * size) / size / max(_Scale.x, 0.01));
#endif
    o_color = vec4(mix(mainTexture(v_uv).rgb, earlier, clamp(_Alpha.x, 0.0, 1.0)), 1.0);
}
#endif
