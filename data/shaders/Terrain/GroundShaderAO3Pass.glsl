// Three ground layers darkened by the baked occlusion map.
#define THREE_LAYERS
#define AMBIENT_OCCLUSION
#include "Terrain/ground.glsl"
