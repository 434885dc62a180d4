// Three ground layers.
#define THREE_LAYERS
#include "Terrain/ground.glsl"
