#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace qg
{

// PCG32 (XSH-RR, 64-bit state). The mappings below are fixed; the number of
// 32-bit draws each call consumes is part of what a seed produces:
//   NextUInt            1 draw
//   Value               1 draw, float in [0, 1], both ends included
//   Range(float a, b)   1 draw, a + (b - a) * Value(); a == b still draws
//   Range(int a, b)     1 draw, [a, b) with b excluded; b <= a returns a and
//                       still draws
//   InsideUnitCircle    2 draws per attempt, rejection sampling
//   InsideUnitSphere    3 draws per attempt, rejection sampling
//   OnUnitSphere        InsideUnitSphere, normalised (retries the origin)
class Random
{
public:
    Random() { Seed(0); }
    explicit Random(uint64_t seed) { Seed(seed); }

    void Seed(uint64_t seed);
    uint32_t NextUInt();
    float Value();
    float Range(float minInclusive, float maxInclusive);
    int Range(int minInclusive, int maxExclusive);
    glm::vec2 InsideUnitCircle();
    glm::vec3 InsideUnitSphere();
    glm::vec3 OnUnitSphere();

    uint64_t Draws() const { return draws; }

    // The one generator that the game's build and play draw from.
    static Random& Global();

private:
    uint64_t state = 0;
    uint64_t inc = 0;
    uint64_t draws = 0;
};

} // namespace qg
