// What the engine gives every shader. A program is compiled twice, with VERTEX and with FRAGMENT defined.
// HAS_MAIN_TEX is defined when "_MainTex" holds a texture, so that plain colours cost no sampling.

#ifdef VERTEX
#define varying out
in vec3 a_position;
in vec3 a_normal;
in vec2 a_uv;
in vec4 a_color;

uniform mat4 u_objectToClip;
uniform mat4 u_objectToView;
uniform mat4 u_objectToWorld;
uniform vec4 u_fog;  // linear scale, linear offset, density, density of the squared mode

// How much of a surface shows through the fog. Clamped per pixel, so that it is right across large faces.
float fogClearness(float depth) {
    float squared = u_fog.w * depth;
    return (u_fog.x * depth + u_fog.y) * exp(-u_fog.z * max(depth, 0.0) - squared * squared);
}

// `transform` is the uniform named like a texture plus "Transform": scale in xy, offset in zw.
vec2 transformUv(vec2 uv, vec4 transform) { return uv * transform.xy + transform.zw; }
#else
#define varying in
out vec4 o_color;

uniform vec4 u_fogColor;
uniform sampler2D _MainTex;

#ifdef HAS_MAIN_TEX
vec4 mainTexture(vec2 uv) { return texture(_MainTex, uv); }
#else
vec4 mainTexture(vec2 uv) { return vec4(1.0); }
#endif
#endif
