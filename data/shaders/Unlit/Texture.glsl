// Texture times colour, no lighting.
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
    vec4 c = qgMainTexture() * _Color;
    fragColor = vec4(qgFog(c.rgb), c.a);
}
#endif
