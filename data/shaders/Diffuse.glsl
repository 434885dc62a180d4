// Lambert lighting of the texture times the colour.
#include "common.glsl"
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;

#ifdef VERTEX
#include "standard_vertex.glsl"
#endif

#ifdef FRAGMENT
out vec4 fragColor;
void main()
{
    vec4 albedo = texture(_MainTex, qgTransform(v_UV0, _MainTex_ST)) * _Color * v_Color;
    fragColor = vec4(qgFog(albedo.rgb * qgLighting(v_WorldPos, v_Normal)), albedo.a);
}
#endif
