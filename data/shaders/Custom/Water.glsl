// Liquid surface: lit, see-through by the colour's alpha; the texture moves
// with the material's offset.
#include "Diffuse.glsl"
