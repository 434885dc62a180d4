// The vertex stage most shaders share: world position, normal, colour, the
// four texture coordinate sets and the fog's share.
layout(location = 0) in vec3 qg_Position;
layout(location = 1) in vec3 qg_Normal;
layout(location = 2) in vec4 qg_Color;
layout(location = 3) in vec2 qg_UV0;
layout(location = 4) in vec2 qg_UV1;
layout(location = 5) in vec2 qg_UV2;
layout(location = 6) in vec2 qg_UV3;

// A shader may grow the model before including this file, e.g.
// #define QG_OBJECT_OFFSET(p, n) ((p) + (n) * _Outline)
#ifndef QG_OBJECT_OFFSET
#define QG_OBJECT_OFFSET(p, n) (p)
#endif

void main()
{
    vec3 local = QG_OBJECT_OFFSET(qg_Position, qg_Normal);
    vec4 world = qg_Model * vec4(local, 1.0);
    v_WorldPos = world.xyz;
    v_Normal = normalize(qg_NormalMatrix * qg_Normal);
    v_Color = qg_Color;
    v_UV0 = qg_UV0;
    v_UV1 = qg_UV1;
    v_UV2 = qg_UV2;
    v_UV3 = qg_UV3;
    v_Fog = qgFogShare(-(qg_View * world).z);
#ifdef VERTEX_LIGHTING
    v_Light = qgLighting(v_WorldPos, v_Normal);
#elif defined(SHADOWS)
    v_ShadowCoord = qgShadowCoord(v_WorldPos);
#endif
    gl_Position = qg_ViewProj * world;
}
