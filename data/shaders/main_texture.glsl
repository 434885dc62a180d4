// The main texture at the first coordinate set. A program built with
// UNTEXTURED draws a material whose main texture is the white default, which
// reads as 1 everywhere: it samples nothing, and its coordinates are not
// passed on.
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;

vec4 qgMainTexture()
{
#ifdef UNTEXTURED
    return vec4(1.0);
#else
    return texture(_MainTex, qgTransform(v_UV0, _MainTex_ST));
#endif
}
