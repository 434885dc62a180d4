// Darkens towards the corners of the camera's picture: the quad's texture
// coordinates run 0..1 over it, the vertex colour is the vignette colour.
#include "common.glsl"
uniform float _Intensity;
uniform float _Smoothness;

#ifdef VERTEX
#include "standard_vertex.glsl"
#endif

#ifdef FRAGMENT
out vec4 fragColor;
void main()
{
    float d = length(v_UV0 - vec2(0.5)) * 1.41421356;
    float dark = _Intensity * smoothstep(1.0 - clamp(_Smoothness, 0.01, 1.0), 1.0, d);
    fragColor = vec4(v_Color.rgb, clamp(dark, 0.0, 1.0));
}
#endif
