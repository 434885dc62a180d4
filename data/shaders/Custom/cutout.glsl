// Alpha-tested texture times colour: lit from both sides with CUTOUT_LIT
// (foliage), else unlit (the cheap kinds of the lowest quality).
#include "common.glsl"
uniform vec4 _Color;
#include "main_texture.glsl"
uniform float _Cutoff;

#ifdef VERTEX
#include "standard_vertex.glsl"
#endif

#ifdef FRAGMENT
out vec4 fragColor;
void main()
{
    vec4 albedo = qgMainTexture() * _Color;
    if (albedo.a < _Cutoff)
        discard;
#ifdef CUTOUT_LIT
    vec3 n = gl_FrontFacing ? v_Normal : -v_Normal;
    fragColor = vec4(qgFog(albedo.rgb * qgLighting(v_WorldPos, n)), 1.0);
#else
    fragColor = vec4(qgFog(albedo.rgb), 1.0);
#endif
}
#endif
