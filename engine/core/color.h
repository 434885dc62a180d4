#pragma once

#include "engine/core/maths.h"

#include <cstdint>

namespace qg
{

// A linear colour with alpha, each channel a float (0..1 for ordinary colours,
// above 1 for bright light).
struct Color
{
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f)
        : r(red), g(green), b(blue), a(alpha)
    {
    }
    explicit Color(const Vec4& v) : r(v.x), g(v.y), b(v.z), a(v.w) {}

    Vec4 ToVec4() const { return {r, g, b, a}; }
    Vec3 Rgb() const { return {r, g, b}; }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // From and to 8-bit channels (clamped, rounded).
    static Color FromBytes(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha = 255);
    // 0xRRGGBB or "RRGGBB"/"RRGGBBAA" text; false on malformed text.
    static bool FromHex(const char* text, Color& out);
    uint8_t R8() const { return toByte(r); }
    uint8_t G8() const { return toByte(g); }
    uint8_t B8() const { return toByte(b); }
    uint8_t A8() const { return toByte(a); }

    // t clamped to [0, 1].
    static Color Lerp(const Color& from, const Color& to, float t);
    static Color LerpUnclamped(const Color& from, const Color& to, float t);

    Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    bool operator==(const Color& o) const = default;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }

private:
    // Rounds half away from zero as lround does, without the library call:
    // below 256 the fraction x - r is exact. NaN gives 0.
    static uint8_t toByte(float v)
    {
        float x = v > 0.0f ? (v < 1.0f ? v * 255.0f : 255.0f) : 0.0f;
        int r = int(x);
        return uint8_t(x - float(r) >= 0.5f ? r + 1 : r);
    }
};

} // namespace qg
