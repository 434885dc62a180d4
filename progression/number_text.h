#pragma once

#include <string>

namespace qg
{

// A number in general decimal form with up to seven significant digits, as
// the forge and the shop print values: "5", "0.15", "12.5".
std::string NumberText(float value);

} // namespace qg
