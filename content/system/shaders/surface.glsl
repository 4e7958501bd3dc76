// Texture x vertex colour x "_Color" x "_TintColor". The tint is all the lighting there is.
// Options: FOG, CUTOUT, RIM, ONE_HUE, ADDITIVE (fog fades it out, where it would otherwise add the fog's colour).
#include "common.glsl"

varying vec2 v_uv;
varying vec4 v_color;
#ifdef FOG
varying float v_clearness;
#endif
#ifdef RIM
varying float v_rim;
#endif

#ifdef VERTEX
uniform vec4 _MainTexTransform;
uniform vec4 _Color;
uniform vec4 _TintColor;

void main() {
    vec4 position = vec4(a_position, 1.0);
    gl_Position = u_objectToClip * position;
    v_uv = transformUv(a_uv, _MainTexTransform);
    v_color = a_color * _Color * _TintColor;
#ifdef FOG
    v_clearness = fogClearness((u_objectToView * position).z);
#endif
#ifdef RIM
    v_rim = 1.0 - abs(dot(normalize(mat3(u_objectToView) * a_normal), normalize((u_objectToView * position).xyz)));
#endif
}
#else
uniform vec4 _Cutoff;
uniform vec4 _RimColor;
uniform vec4 _Hue;

void main() {
    vec4 color = mainTexture(v_uv);
#ifdef CUTOUT
    if (color.a < _Cutoff.x) discard;
#endif
    color *= v_color;
#ifdef ONE_HUE
    color.rgb = _Hue.rgb * dot(color.rgb, vec3(0.3, 0.59, 0.11));
#endif
#ifdef RIM
    color.rgb += _RimColor.rgb * (_RimColor.a * v_rim * v_rim);
#endif
#if defined(FOG) && defined(ADDITIVE)
    color.a *= clamp(v_clearness, 0.0, 1.0);
#elif defined(FOG)
    color.rgb = mix(u_fogColor.rgb, color.rgb, clamp(v_clearness, 0.0, 1.0));
#endif
    o_color = color;
}
#endif
