#pragma once

#include "engine/core/color.h"
#include "engine/core/maths.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qg
{

// Property texts of template files. Numbers use '.' as decimal point; lists
// are separated by spaces or commas. Each parser yields none for bad text;
// numbers must be finite ("nan" and "inf" are bad text).
std::optional<float> ParseFloat(std::string_view text);
std::optional<float> ParseLength(std::string_view text); // a number of 0 or more
std::optional<Vec3> ParseSize(std::string_view text);    // "x y z", each 0 or more
std::optional<int> ParseInt(std::string_view text);
std::optional<bool> ParseBool(std::string_view text);          // true/false, 1/0, yes/no
std::optional<Vec2> ParseVec2(std::string_view text);          // "x y"
std::optional<Vec3> ParseVec3(std::string_view text);          // "x y z"; a single number fills all three
std::optional<Color> ParseColour(std::string_view text);       // "r g b [a]" in 0..1, or "#rrggbb[aa]"
std::optional<Quat> ParseEulerRotation(std::string_view text); // "x y z" degrees
std::vector<std::string> SplitList(std::string_view text);     // spaces and commas
std::optional<std::vector<float>> ParseFloatList(std::string_view text);

// Overloads for typed fields of registered components.
bool ParseInto(std::string_view text, float& out);
bool ParseInto(std::string_view text, int& out);
bool ParseInto(std::string_view text, bool& out);
bool ParseInto(std::string_view text, std::string& out);
bool ParseInto(std::string_view text, Vec2& out);
bool ParseInto(std::string_view text, Vec3& out);
bool ParseInto(std::string_view text, Vec4& out); // a colour
bool ParseInto(std::string_view text, Color& out);
bool ParseInto(std::string_view text, Quat& out); // Euler degrees
bool ParseInto(std::string_view text, std::vector<std::string>& out);
bool ParseInto(std::string_view text, std::vector<float>& out);

} // namespace qg
