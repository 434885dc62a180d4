/*
 * Advances a 64-bit state by one step per draw and maps the 32-bit outputs to floats, integers and
 * points. Every mapping goes through NextUInt, so the same seed and the same order of calls repeat
 * the same values. The shape samplers retry until a point fits, so their draw count varies.
 */
#include "engine/core/random.h"

#include <algorithm>
#include <cmath>

namespace qg
{

void Random::Seed(uint64_t seed)
{
    state = 0;
    inc = (0xda3e39cb94b95bdbULL << 1u) | 1u;
    NextUInt();
    state += seed;
    NextUInt();
    // The two seeding steps above went through NextUInt but do not count as draws.
    draws = 0;
}

uint32_t Random::NextUInt()
{
    uint64_t old = state;
    state = old * 6364136223846793005ULL + inc;
    uint32_t xorshifted = uint32_t(((old >> 18u) ^ old) >> 27u);
    uint32_t rot = uint32_t(old >> 59u);
    ++draws;
    // The mask turns a shift by 32, undefined when rot is 0, into a shift by 0.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

float Random::Value()
{
    // 24 bits over [0, 2^24 - 1] so that both 0 and 1 are reachable exactly.
    return float(NextUInt() >> 8) / float((1u << 24) - 1u);
}

float Random::Range(float minInclusive, float maxInclusive)
{
    float v = Value();
    // Exact ends, and rounding never steps outside them.
    if (v >= 1.0f)
        return maxInclusive;
    float r = minInclusive + (maxInclusive - minInclusive) * v;
    float lo = std::min(minInclusive, maxInclusive);
    float hi = std::max(minInclusive, maxInclusive);
    return std::clamp(r, lo, hi);
}

int Random::Range(int minInclusive, int maxExclusive)
{
    uint32_t r = NextUInt();
    if (maxExclusive <= minInclusive)
        return minInclusive;
    uint64_t span = uint64_t(int64_t(maxExclusive) - int64_t(minInclusive));
    // Scales r from 32 bits down to the span: with bounds 3 and 13, r = 2^31 gives 3 + 5 = 8.
    return int(int64_t(minInclusive) + int64_t((uint64_t(r) * span) >> 32));
}

glm::vec2 Random::InsideUnitCircle()
{
    for (;;)
    {
        float x = Range(-1.0f, 1.0f);
        float y = Range(-1.0f, 1.0f);
        if (x * x + y * y <= 1.0f)
            return {x, y};
    }
}

glm::vec3 Random::InsideUnitSphere()
{
    for (;;)
    {
        float x = Range(-1.0f, 1.0f);
        float y = Range(-1.0f, 1.0f);
        float z = Range(-1.0f, 1.0f);
        if (x * x + y * y + z * z <= 1.0f)
            return {x, y, z};
    }
}

glm::vec3 Random::OnUnitSphere()
{
    for (;;)
    {
        glm::vec3 p = InsideUnitSphere();
        float len = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
        if (len > 1e-6f)
            return p / len;
    }
}

Random& Random::Global()
{
    static Random generator;
    return generator;
}

} // namespace qg
