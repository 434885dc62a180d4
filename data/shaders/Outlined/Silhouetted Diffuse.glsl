// Lit model with an outline: the OUTLINE pass draws the back of a shell
// grown by _Outline along the normals in _OutlineColor (its alpha fades it).
#include "common.glsl"
uniform vec4 _Color;
uniform vec4 _SpecColor;
uniform vec4 _Emission;
uniform vec4 _OutlineColor;
uniform float _Outline;
#include "main_texture.glsl"

#ifdef VERTEX
#ifdef OUTLINE
#define QG_OBJECT_OFFSET(p, n) ((p) + normalize(n) * _Outline)
#endif
#include "standard_vertex.glsl"
#endif

#ifdef FRAGMENT
out vec4 fragColor;
void main()
{
#ifdef OUTLINE
    fragColor = vec4(qgFog(_OutlineColor.rgb), _OutlineColor.a);
#else
    vec4 albedo = qgMainTexture() * _Color * v_Color;
    vec3 c = albedo.rgb * qgLighting(v_WorldPos, v_Normal) + _Emission.rgb;
    fragColor = vec4(qgFog(c), albedo.a);
#endif
}
#endif
