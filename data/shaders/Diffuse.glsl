// Lambert lighting of the texture times the colour.
#include "common.glsl"
uniform vec4 _Color;
#include "main_texture.glsl"

#ifdef VERTEX
#include "standard_vertex.glsl"
#endif

#ifdef FRAGMENT
out vec4 fragColor;
void main()
{
    vec4 albedo = qgMainTexture() * _Color * v_Color;
    fragColor = vec4(qgFog(albedo.rgb * qgLighting(v_WorldPos, v_Normal)), albedo.a);
}
#endif
