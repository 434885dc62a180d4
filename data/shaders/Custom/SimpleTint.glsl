// The cheap foliage of the lowest quality: texture times colour, alpha
// tested, no lighting.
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
    vec4 c = texture(_MainTex, qgTransform(v_UV0, _MainTex_ST)) * _Color;
    if (c.a < _Cutoff)
        discard;
    fragColor = vec4(qgFog(c.rgb), 1.0);
}
#endif
