// Lit blend from _MainTex to _BlendTex by _Blend (0..1).
#include "common.glsl"
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform sampler2D _BlendTex;
uniform vec4 _BlendTex_ST;
uniform float _Blend;

#ifdef VERTEX
#include "standard_vertex.glsl"
#endif

#ifdef FRAGMENT
out vec4 fragColor;
void main()
{
    vec4 a = texture(_MainTex, qgTransform(v_UV0, _MainTex_ST));
    vec4 b = texture(_BlendTex, qgTransform(v_UV0, _BlendTex_ST));
    vec4 albedo = mix(a, b, clamp(_Blend, 0.0, 1.0)) * _Color;
    fragColor = vec4(qgFog(albedo.rgb * qgLighting(v_WorldPos, v_Normal)), albedo.a);
}
#endif
