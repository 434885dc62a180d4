// One colour, no lighting (the texture defaults to white).
#include "Unlit/Texture.glsl"
