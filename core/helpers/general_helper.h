#pragma once

#include "engine/core/color.h"
#include "engine/core/maths.h"
#include "engine/core/random.h"

#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qg
{

class GameObject;

// Small stateless operations shared by the whole game. The random ones draw
// from Random::Global(), so the number and order of their draws is part of
// what a level seed produces.
class GeneralHelper
{
public:
    // Accepts "1.25", and also "1,25", "2f", "0.5f" with warnings. Empty on
    // text that is no number at all; the caller decides what that means.
    static std::optional<float> floatParse(std::string_view str);

    // Six upper-case hex digits RRGGBB of the colour's 8-bit channels.
    static std::string ColorToHex(const Color& color);

    static bool NearlyEqual(float a, float b, float epsilon);
    static bool NearlyEqual3(const Vec3& a, const Vec3& b, float dist);

    // Every layer but "Doodads", "Ignore Raycast" and the object's own.
    static uint32_t CreateRaycastMaskForUnit(const GameObject& obj);

    static Vec3 Vec3Multiply(const Vec3& a, const Vec3& b);
    static Vec2 Deg2Vec(float deg);
    // Heading on the ground plane, -90 to 270; equal points give 90.
    static float GetYRotationFromPosToPos(const Vec3& origin, const Vec3& target);
    // 0 to below 360; (1, 0) is 90, (0, 1) is 0.
    static float Vec2Deg(const Vec2& vec);

    static Vec2 GetPointOnUnitCircle();
    static Vec3 GetRandomPosAroundCenter(const Vec3& center, float distance);
    static Vec2 QuadricBezier(const Vec2& p0, const Vec2& p1, const Vec2& p2, float t);

    template <class Array> static auto MakeList(const Array& array)
    {
        using T = std::decay_t<decltype(*std::begin(array))>;
        return std::vector<T>(std::begin(array), std::end(array));
    }

    // In place, drawing each swap partner over the whole sequence (n - 1
    // draws). Not uniform; kept because seeded levels depend on it.
    template <class Sequence> static void Shuffle(Sequence& sequence)
    {
        int n = int(std::size(sequence));
        for (int i = n - 1; i >= 1; --i)
        {
            int k = Random::Global().Range(0, n);
            using std::swap;
            swap(sequence[size_t(k)], sequence[size_t(i)]);
        }
    }
};

} // namespace qg
