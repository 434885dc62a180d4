// Two ground layers darkened by the baked occlusion map.
#define AMBIENT_OCCLUSION
#include "Terrain/ground.glsl"
