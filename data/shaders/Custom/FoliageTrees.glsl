// Tree crowns draw like the other foliage.
#include "Custom/Foliage.glsl"
