// Ground of the terrain atlas. Each later texture channel lies over the
// earlier ones by its alpha: two layers take channels 1 over 0, three
// layers channel 2 under both. With AO the ground darkens by _AOBake at the
// map coordinate kept in the vertex colour's red and green.
#include "common.glsl"
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform sampler2D _AOBake;

#ifdef VERTEX
#include "standard_vertex.glsl"
#endif

#ifdef FRAGMENT
out vec4 fragColor;
void main()
{
    vec4 first = texture(_MainTex, qgTransform(v_UV0, _MainTex_ST));
    vec4 second = texture(_MainTex, qgTransform(v_UV1, _MainTex_ST));
#ifdef THREE_LAYERS
    vec4 third = texture(_MainTex, qgTransform(v_UV2, _MainTex_ST));
    vec3 c = mix(third.rgb, first.rgb, first.a);
#else
    vec3 c = first.rgb;
#endif
    c = mix(c, second.rgb, second.a) * _Color.rgb;
#ifdef AMBIENT_OCCLUSION
    c *= texture(_AOBake, v_Color.rg).rgb;
#endif
    fragColor = vec4(qgFog(c * qgLighting(v_WorldPos, v_Normal)), 1.0);
}
#endif
