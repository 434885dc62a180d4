// Particles laid over the picture by their alpha.
#include "Particles/particle.glsl"
