#pragma once

#include <optional>
#include <string>

namespace qg
{

// The text of a game data resource such as "gamesettings", from the
// resource store; empty (logged there) when nothing serves it.
std::optional<std::string> LoadGameDataText(const std::string& resourcePath);

} // namespace qg
