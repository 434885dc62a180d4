/*
 * Makes layered value noise: a grid of random draws is smoothed at several spacings, then the
 * smoothed grids are blended into one. The smoothing and blending draw no random numbers, so the
 * same base grid gives the same result.
 */
#include "world/terrain/perlin_noise.h"

#include "engine/core/random.h"

#include <algorithm>
#include <vector>

namespace qg
{

NoiseGrid PerlinNoise::GenerateNoise2D(int width, int height)
{
    NoiseGrid noise(height, width);
    for (int i = 0; i < height; ++i)
        for (int j = 0; j < width; ++j)
            noise(i, j) = Random::Global().Value();
    return noise;
}

float PerlinNoise::InterpolateCosine(float a, float b, float t, bool ignoreMinusOne)
{
    if (ignoreMinusOne)
    {
        if (a == -1.0f)
            return b;
        if (b == -1.0f)
            return a;
    }
    t = std::clamp(t, 0.0f, 1.0f);
    // The curve is flat at both ends, so neighbouring cells join without a crease: t = 0.25 gives
    // 0.1875 - 0.03125 = 0.15625.
    const float s = 3.0f * t * t - 2.0f * t * t * t;
    return b * s + a * (1.0f - s);
}

NoiseGrid PerlinNoise::GenerateSmoothNoise2D(const NoiseGrid& baseNoise, int octave, bool ignoreMinusOne)
{
    const int m = baseNoise.Rows(), n = baseNoise.Columns();
    NoiseGrid smooth(m, n);
    const int period = 1 << octave;
    const float frequency = 1.0f / float(period);
    for (int i = 0; i < m; ++i)
    {
        const int i0 = (i / period) * period;
        // The far sample wraps round the grid: with m = 6, period 4 and i = 5, i0 is 4, i1 is 2
        // and h is 0.25.
        const int i1 = (i0 + period) % m;
        const float h = float(i - i0) * frequency;
        for (int j = 0; j < n; ++j)
        {
            const int j0 = (j / period) * period;
            const int j1 = (j0 + period) % n;
            const float v = float(j - j0) * frequency;
            const float top = InterpolateCosine(baseNoise(i0, j0), baseNoise(i1, j0), h, ignoreMinusOne);
            const float bottom = InterpolateCosine(baseNoise(i0, j1), baseNoise(i1, j1), h, ignoreMinusOne);
            smooth(i, j) = InterpolateCosine(top, bottom, v, ignoreMinusOne);
        }
    }
    return smooth;
}

NoiseGrid PerlinNoise::GeneratePerlinNoise2D(const NoiseGrid& noise, int octaveCount, float persistance)
{
    std::vector<NoiseGrid> smooth;
    for (int octave = 0; octave < octaveCount; ++octave)
        smooth.push_back(GenerateSmoothNoise2D(noise, octave, false));

    NoiseGrid result(noise.Rows(), noise.Columns());
    float amplitude = 1.0f;
    float total = 0.0f;
    for (int octave = octaveCount - 1; octave >= 0; --octave)
    {
        // The coarsest octave is weighted first: persistance 0.5 over three octaves gives octaves
        // 2, 1 and 0 the weights 0.5, 0.25 and 0.125, a total of 0.875.
        amplitude *= persistance;
        total += amplitude;
        for (int i = 0; i < result.Rows(); ++i)
            for (int j = 0; j < result.Columns(); ++j)
                result(i, j) += smooth[size_t(octave)](i, j) * amplitude;
    }
    // A persistance of 0 weights every octave 0; the sum stays 0 then.
    if (total == 0.0f)
        return result;
    for (int i = 0; i < result.Rows(); ++i)
        for (int j = 0; j < result.Columns(); ++j)
            result(i, j) /= total;
    return result;
}

} // namespace qg
