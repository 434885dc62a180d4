#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qg
{

// Writes RGBA pixels (top row first) as a PNG file; false (logged) on failure.
bool WritePng(const std::string& path, const std::vector<uint8_t>& rgba, int width, int height);

} // namespace qg
