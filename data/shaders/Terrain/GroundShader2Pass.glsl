// Two ground layers.
#include "Terrain/ground.glsl"
