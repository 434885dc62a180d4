// Billboards and ribbons: texture times vertex colour times tint.
#include "common.glsl"
uniform vec4 _TintColor;
#include "main_texture.glsl"

#ifdef VERTEX
#include "standard_vertex.glsl"
#endif

#ifdef FRAGMENT
out vec4 fragColor;
void main()
{
    fragColor = qgMainTexture() * v_Color * _TintColor;
}
#endif
