#include "engine/assets/property_values.h"
#include "engine/core/text.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace qg
{

namespace
{

std::string lower(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

} // namespace

std::vector<std::string> SplitList(std::string_view text)
{
    std::vector<std::string> out;
    std::string current;
    for (char c : text)
    {
        if (c == ',' || std::isspace(static_cast<unsigned char>(c)))
        {
            if (!current.empty())
                out.push_back(std::move(current));
            current.clear();
        }
        else
            current += c;
    }
    if (!current.empty())
        out.push_back(std::move(current));
    return out;
}

template <class T> static std::optional<T> parseNumber(std::string_view text)
{
    text = TrimSpace(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<float> ParseFloat(std::string_view text)
{
    // "nan" and "inf" read as numbers but make no sense in game data.
    std::optional<float> value = parseNumber<float>(text);
    if (value && !std::isfinite(*value))
        return std::nullopt;
    return value;
}

std::optional<float> ParseLength(std::string_view text)
{
    std::optional<float> value = ParseFloat(text);
    if (value && *value < 0.0f)
        return std::nullopt;
    return value;
}

std::optional<Vec3> ParseSize(std::string_view text)
{
    std::optional<Vec3> value = ParseVec3(text);
    if (value && (value->x < 0.0f || value->y < 0.0f || value->z < 0.0f))
        return std::nullopt;
    return value;
}
std::optional<int> ParseInt(std::string_view text)
{
    return parseNumber<int>(text);
}

std::optional<bool> ParseBool(std::string_view text)
{
    std::string s = lower(TrimSpace(text));
    if (s == "true" || s == "1" || s == "yes")
        return true;
    if (s == "false" || s == "0" || s == "no")
        return false;
    return std::nullopt;
}

std::optional<std::vector<float>> ParseFloatList(std::string_view text)
{
    std::vector<float> out;
    for (const std::string& item : SplitList(text))
    {
        std::optional<float> v = ParseFloat(item);
        if (!v)
            return std::nullopt;
        out.push_back(*v);
    }
    return out;
}

std::optional<Vec2> ParseVec2(std::string_view text)
{
    auto v = ParseFloatList(text);
    if (!v || v->size() != 2)
        return std::nullopt;
    return Vec2((*v)[0], (*v)[1]);
}

std::optional<Vec3> ParseVec3(std::string_view text)
{
    auto v = ParseFloatList(text);
    if (!v)
        return std::nullopt;
    if (v->size() == 1)
        return Vec3((*v)[0]);
    if (v->size() != 3)
        return std::nullopt;
    return Vec3((*v)[0], (*v)[1], (*v)[2]);
}

std::optional<Color> ParseColour(std::string_view text)
{
    text = TrimSpace(text);
    if (!text.empty() && text.front() == '#')
    {
        Color c;
        if (!Color::FromHex(std::string(text.substr(1)).c_str(), c))
            return std::nullopt;
        return c;
    }
    auto v = ParseFloatList(text);
    if (!v || (v->size() != 3 && v->size() != 4))
        return std::nullopt;
    return Color((*v)[0], (*v)[1], (*v)[2], v->size() == 4 ? (*v)[3] : 1.0f);
}

std::optional<Quat> ParseEulerRotation(std::string_view text)
{
    auto v = ParseVec3(text);
    if (!v)
        return std::nullopt;
    return EulerRotation(*v);
}

template <class T> static bool assign(const std::optional<T>& value, T& out)
{
    if (!value)
        return false;
    out = *value;
    return true;
}

bool ParseInto(std::string_view text, float& out)
{
    return assign(ParseFloat(text), out);
}
bool ParseInto(std::string_view text, int& out)
{
    return assign(ParseInt(text), out);
}
bool ParseInto(std::string_view text, bool& out)
{
    return assign(ParseBool(text), out);
}
bool ParseInto(std::string_view text, Vec2& out)
{
    return assign(ParseVec2(text), out);
}
bool ParseInto(std::string_view text, Vec3& out)
{
    return assign(ParseVec3(text), out);
}
bool ParseInto(std::string_view text, Color& out)
{
    return assign(ParseColour(text), out);
}

bool ParseInto(std::string_view text, Vec4& out)
{
    std::optional<Color> c = ParseColour(text);
    if (c)
        out = c->ToVec4();
    return c.has_value();
}
bool ParseInto(std::string_view text, Quat& out)
{
    return assign(ParseEulerRotation(text), out);
}
bool ParseInto(std::string_view text, std::vector<float>& out)
{
    return assign(ParseFloatList(text), out);
}

bool ParseInto(std::string_view text, std::string& out)
{
    out = std::string(text);
    return true;
}

bool ParseInto(std::string_view text, std::vector<std::string>& out)
{
    out = SplitList(text);
    return true;
}

} // namespace qg
