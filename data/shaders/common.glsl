// Inputs every program gets from the renderer, the values passed from the
// vertex to the fragment stage, and lighting, shadow and fog helpers.
// Geometry is lit by the ambient light, one directional light (with the
// shadow map in programs built with SHADOWS) and up to four point lights.

uniform mat4 qg_Model;
uniform mat3 qg_NormalMatrix;
uniform mat4 qg_ViewProj;
uniform mat4 qg_View;
uniform vec3 qg_CameraPos;

uniform vec3 qg_Ambient;
uniform vec3 qg_LightDir; // towards the light
uniform vec3 qg_LightColor;
uniform int qg_PointCount;
uniform vec3 qg_PointPos[4];
uniform vec3 qg_PointColor[4];
uniform float qg_PointInvRange[4]; // 1 / range

uniform vec4 qg_Fog; // start, end, on, 1 / (end - start)
uniform vec3 qg_FogColor;

uniform mat4 qg_ShadowMatrix; // world to the map's texture coordinates and depth
uniform sampler2DShadow qg_ShadowMap;
uniform vec4 qg_ShadowRange; // the map's part shadowed: min x, y, max x, y
uniform vec2 qg_ShadowTap;   // the taps' offset from the centre, in texture coordinates

#ifdef VERTEX
#define QG_VARYING out
#else
#define QG_VARYING in
#endif

QG_VARYING vec3 v_WorldPos;
QG_VARYING vec3 v_Normal;
QG_VARYING vec4 v_Color;
QG_VARYING vec2 v_UV0;
QG_VARYING vec2 v_UV1;
QG_VARYING vec2 v_UV2;
QG_VARYING vec2 v_UV3;
// The share of a colour the fog leaves, unclamped: affine in the position,
// so the vertex stage's, interpolated, is exact.
QG_VARYING float v_Fog;
#ifdef VERTEX_LIGHTING
QG_VARYING vec3 v_Light;
#elif defined(SHADOWS)
QG_VARYING vec3 v_ShadowCoord;
#endif

// Where a point lies in the shadow map. The map's projection is orthographic,
// so the coordinate is affine in the position and the vertex stage's,
// interpolated, is exact.
vec3 qgShadowCoord(vec3 worldPos)
{
#if defined(SHADOWS) && !defined(VERTEX_LIGHTING) && defined(FRAGMENT)
    return v_ShadowCoord;
#else
    return (qg_ShadowMatrix * vec4(worldPos, 1.0)).xyz;
#endif
}

// The program of a model that receives the shadow map is built with SHADOWS,
// only where the view has one: a software GPU would take the map's samples
// for every pixel even when a uniform said to skip them.
float qgShadow(vec3 worldPos)
{
#ifndef SHADOWS
    return 1.0;
#else
    vec3 c = qgShadowCoord(worldPos);
    if (c.x < qg_ShadowRange.x || c.x > qg_ShadowRange.z || c.y < qg_ShadowRange.y || c.y > qg_ShadowRange.w ||
        c.z > 1.0)
        return 1.0;
    float lit = texture(qg_ShadowMap, vec3(c.xy - qg_ShadowTap, c.z));
    lit += texture(qg_ShadowMap, vec3(c.x - qg_ShadowTap.x, c.y + qg_ShadowTap.y, c.z));
    lit += texture(qg_ShadowMap, vec3(c.x + qg_ShadowTap.x, c.y - qg_ShadowTap.y, c.z));
    lit += texture(qg_ShadowMap, vec3(c.xy + qg_ShadowTap, c.z));
    return lit * 0.25;
#endif
}

vec3 qgSceneLighting(vec3 worldPos, vec3 normal)
{
    vec3 n = normalize(normal);
    vec3 light = qg_Ambient;
    light += qg_LightColor * (max(dot(n, qg_LightDir), 0.0) * qgShadow(worldPos));
    for (int i = 0; i < qg_PointCount; ++i)
    {
        vec3 d = qg_PointPos[i] - worldPos;
        float dist2 = dot(d, d);
        float inverse = inversesqrt(max(dist2, 1e-8)); // 1 / distance
        float reach = clamp(1.0 - dist2 * inverse * qg_PointInvRange[i], 0.0, 1.0);
        light += qg_PointColor[i] * (max(dot(n, d), 0.0) * inverse * reach * reach);
    }
    return light;
}

// The light at a point; with VERTEX_LIGHTING the fragment stage takes what
// the vertex stage found (v_Light), a cheaper picture for the lowest quality.
vec3 qgLighting(vec3 worldPos, vec3 normal)
{
#if defined(VERTEX_LIGHTING) && defined(FRAGMENT)
    return v_Light;
#else
    return qgSceneLighting(worldPos, normal);
#endif
}

// Linear fog by the distance in front of the camera (depth).
float qgFogShare(float depth)
{
    return (qg_Fog.y - depth) * qg_Fog.w;
}

vec3 qgFog(vec3 color)
{
    if (qg_Fog.z < 0.5)
        return color;
    return mix(qg_FogColor, color, clamp(v_Fog, 0.0, 1.0));
}

vec2 qgTransform(vec2 uv, vec4 st)
{
    return uv * st.xy + st.zw;
}
