// Leaves and grass: alpha-tested texture, lit from both sides.
#define CUTOUT_LIT
#include "Custom/cutout.glsl"
