/*
 * Collects stateless helpers for parsing and formatting numbers, colours, layer masks, angles,
 * random points and curves. The most involved is floatParse, which tries the strict parsePlain
 * first and falls back to reading the whole and fractional parts separately with parseWhole. The
 * angle helpers turn directions into headings where +y, or +z on the ground, is 0 and +x is 90.
 */
#include "core/helpers/general_helper.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layers.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace qg
{

namespace
{
// Optional sign, digits with at most one decimal point, nothing else.
bool isPlainDecimal(std::string_view s)
{
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    bool digits = false;
    bool point = false;
    for (; i < s.size(); ++i)
    {
        if (s[i] >= '0' && s[i] <= '9')
            digits = true;
        else if (s[i] == '.' && !point)
            point = true;
        else
            return false;
    }
    // A sign or point alone has no digit and fails, as does empty text; "5." and ".5" pass.
    return digits;
}

std::optional<float> parsePlain(std::string_view s)
{
    if (!isPlainDecimal(s))
        return std::nullopt;
    // std::from_chars accepts a minus but no plus. The check above guarantees that front() exists.
    if (s.front() == '+')
        s.remove_prefix(1);
    float value = 0.0f;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::fixed);
    if (ec != std::errc() || ptr != s.data() + s.size())
        return std::nullopt;
    return value;
}

std::string_view trim(std::string_view s)
{
    auto space = [](char c)
    { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (!s.empty() && space(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && space(s.back()))
        s.remove_suffix(1);
    return s;
}

// A whole number with surrounding white space and an optional sign.
std::optional<long long> parseWhole(std::string_view s)
{
    s = trim(s);
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    if (s.empty() || s.front() == '+')
        return std::nullopt;
    // Read as an int, so digits beyond its range yield no value instead of a wrapped one.
    int value = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || ptr != s.data() + s.size())
        return std::nullopt;
    return value;
}

std::string formatFloat(float value)
{
    char buffer[64];
    // Gives the shortest text that reads back as the same float, whatever the locale.
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, ptr) : std::string("?");
}

std::string formatWhole(double value)
{
    // The largest double has 309 digits before the point, so sign and terminator fit too.
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.0f", value);
    return buffer;
}
} // namespace

std::optional<float> GeneralHelper::floatParse(std::string_view str)
{
    if (auto plain = parsePlain(str))
        return plain;
    LogWarning("Can't parse value str to float.. doing it manually!");

    std::string s;
    s.reserve(str.size());
    for (char c : str)
    {
        if (c == 'f')
            continue;
        s.push_back(c == ',' ? '.' : c);
    }
    std::string_view rest = s;
    size_t dot = rest.find('.');
    std::string_view first = rest.substr(0, dot);
    auto whole = parseWhole(first);
    if (!whole)
        return std::nullopt;
    double result = double(*whole);
    if (dot != std::string_view::npos)
    {
        std::string_view second = rest.substr(dot + 1);
        // Anything after a second point is dropped: "1.2.3" reads as 1.2.
        second = second.substr(0, second.find('.'));
        // Scaling by the number of characters keeps leading zeros: in "1,05" the fraction is 5 /
        // 100, giving 1.05.
        double divisor = std::pow(10.0, double(second.size()));
        LogMessage(formatWhole(divisor));
        auto fraction = parseWhole(second);
        if (!fraction)
            return std::nullopt;
        double part = double(*fraction) / divisor;
        // The sign is taken from the text because the whole part can lose it: "-0,5" parses to 0,
        // and only the minus in front makes the result -0.5.
        bool negative = !trim(first).empty() && trim(first).front() == '-';
        result = negative ? result - part : result + part;
    }
    float value = float(result);
    LogWarning("Converted " + s + " -> " + formatFloat(value));
    return value;
}

std::string GeneralHelper::ColorToHex(const Color& color)
{
    char buffer[8];
    // Two digits per channel, zero-padded: 255, 128, 0 gives "FF8000".
    std::snprintf(buffer, sizeof buffer, "%02X%02X%02X", unsigned(color.R8()), unsigned(color.G8()),
                  unsigned(color.B8()));
    return buffer;
}

bool GeneralHelper::NearlyEqual(float a, float b, float epsilon)
{
    // Strictly less, so an epsilon of 0 rejects even equal values; NearlyEqual3 includes its
    // limit.
    return std::abs(a - b) < epsilon;
}

bool GeneralHelper::NearlyEqual3(const Vec3& a, const Vec3& b, float dist)
{
    return glm::length(a - b) <= dist;
}

uint32_t GeneralHelper::CreateRaycastMaskForUnit(const GameObject& obj)
{
    uint32_t mask = ~0u;
    // A layer outside 0 to 31 is skipped, since shifting by such an amount is undefined.
    for (int layer : {Layers::NameToLayer("Doodads"), Layers::NameToLayer("Ignore Raycast"), obj.Layer()})
        if (layer >= 0 && layer < 32)
            mask &= ~(1u << layer);
    return mask;
}

Vec3 GeneralHelper::Vec3Multiply(const Vec3& a, const Vec3& b)
{
    return a * b;
}

Vec2 GeneralHelper::Deg2Vec(float deg)
{
    // Not the inverse of Vec2Deg: 0 degrees gives (1, 0), which Vec2Deg calls 90.
    float r = deg * Deg2Rad;
    return {std::cos(r), std::sin(r)};
}

float GeneralHelper::GetYRotationFromPosToPos(const Vec3& origin, const Vec3& target)
{
    Vec2 d(target.x - origin.x, target.z - origin.z);
    float length = glm::length(d);
    // Two positions on one spot have no direction between them: heading 0.
    if (length <= 1e-5f)
        return 0.0f;
    d /= length;
    // Towards +z the arctangent is -90 and the heading 0; +x gives 90 and -z gives 180.
    return std::atan2(-d.y, d.x) * Rad2Deg + 90.0f;
}

float GeneralHelper::Vec2Deg(const Vec2& vec)
{
    if (vec.x == 0.0f && vec.y == 0.0f)
        return 0.0f;
    // Adding 360 keeps the sum positive for fmod: (0, -1) makes 90 + 90 + 360 = 540, which wraps
    // to 180.
    return std::fmod(std::atan2(-vec.y, vec.x) * Rad2Deg + 90.0f + 360.0f, 360.0f);
}

Vec2 GeneralHelper::GetPointOnUnitCircle()
{
    Vec2 p = Random::Global().InsideUnitCircle();
    // The exact centre has no direction and would divide by zero in normalize. A fixed diagonal
    // replaces it without drawing again.
    if (p.x == 0.0f && p.y == 0.0f)
        p = Vec2(1.0f, 1.0f);
    return glm::normalize(p);
}

Vec3 GeneralHelper::GetRandomPosAroundCenter(const Vec3& center, float distance)
{
    Vec2 p = GetPointOnUnitCircle();
    // The point lies on the circle of radius distance, not inside it, at the centre's height.
    return center + Vec3(p.x * distance, 0.0f, p.y * distance);
}

Vec2 GeneralHelper::QuadricBezier(const Vec2& p0, const Vec2& p1, const Vec2& p2, float t)
{
    float u = 1.0f - t;
    // The weights add up to 1: t = 0.5 takes 0.25, 0.5 and 0.25 of the points. t is not clamped,
    // so values outside 0 to 1 run past the ends.
    return u * u * p0 + 2.0f * u * t * p1 + t * t * p2;
}

} // namespace qg
