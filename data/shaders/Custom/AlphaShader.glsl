// The cheap tree crowns of the lowest quality.
#include "Custom/SimpleTint.glsl"
