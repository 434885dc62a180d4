#pragma once

#include "world/grid/grid_array.h"

namespace qg
{

using NoiseGrid = GridArray<float>;

// Value noise with octaves over grids [m, n] (first index i, second j), drawn
// from the global generator.
class PerlinNoise
{
public:
    // A grid [height, width] of draws in [0, 1], first index outer.
    static NoiseGrid GenerateNoise2D(int width, int height);
    static NoiseGrid GenerateSmoothNoise2D(const NoiseGrid& baseNoise, int octave, bool ignoreMinusOne);
    // Smooth-step blend; with ignoreMinusOne a value of exactly -1 counts as missing.
    static float InterpolateCosine(float a, float b, float t, bool ignoreMinusOne);
    static NoiseGrid GeneratePerlinNoise2D(const NoiseGrid& noise, int octaveCount, float persistance);
};

} // namespace qg
