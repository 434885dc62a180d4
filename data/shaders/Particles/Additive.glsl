// Particles that brighten what lies behind them.
#include "Particles/particle.glsl"
