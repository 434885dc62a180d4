// Sprites and text quads in screen pixels.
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
    fragColor = texture(_MainTex, qgTransform(v_UV0, _MainTex_ST)) * v_Color * _Color;
}
#endif
