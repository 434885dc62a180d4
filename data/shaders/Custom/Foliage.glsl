// Leaves and grass: alpha-tested texture, lit from both sides.
#include "common.glsl"
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform float _Cutoff;

#ifdef VERTEX
#include "standard_vertex.glsl"
#endif

#ifdef FRAGMENT
out vec4 fragColor;
void main()
{
    vec4 albedo = texture(_MainTex, qgTransform(v_UV0, _MainTex_ST)) * _Color;
    if (albedo.a < _Cutoff)
        discard;
    vec3 n = gl_FrontFacing ? v_Normal : -v_Normal;
    fragColor = vec4(qgFog(albedo.rgb * qgLighting(v_WorldPos, n)), 1.0);
}
#endif
