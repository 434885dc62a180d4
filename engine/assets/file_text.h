#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace qg
{

// The whole file as bytes; none when it cannot be opened.
std::optional<std::string> ReadFileText(const std::filesystem::path& file);

} // namespace qg
