// The cheap foliage of the lowest quality: texture times colour, alpha
// tested, no lighting.
#include "Custom/cutout.glsl"
