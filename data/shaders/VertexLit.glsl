// Texture, colour and vertex colour lit by the scene lights, with a
// specular highlight and emission.
#include "common.glsl"
uniform vec4 _Color;
uniform vec4 _SpecColor;
uniform vec4 _Emission;
uniform float _Shininess;
#include "main_texture.glsl"

#ifdef VERTEX
#include "standard_vertex.glsl"
#endif

#ifdef FRAGMENT
out vec4 fragColor;
void main()
{
    vec4 albedo = qgMainTexture() * _Color * v_Color;
    vec3 n = normalize(v_Normal);
    vec3 toEye = normalize(qg_CameraPos - v_WorldPos);
    vec3 halfway = normalize(qg_LightDir + toEye);
    float spec = pow(max(dot(n, halfway), 0.0), max(_Shininess, 0.01) * 128.0) * step(0.0, dot(n, qg_LightDir));
    vec3 c = albedo.rgb * qgLighting(v_WorldPos, n) + _SpecColor.rgb * qg_LightColor * spec + _Emission.rgb;
    fragColor = vec4(qgFog(c), albedo.a);
}
#endif
