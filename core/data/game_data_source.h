#pragma once

#include <optional>
#include <string>

namespace qg
{

// A game data resource's text and the file that served it.
struct GameDataText
{
    std::string text;
    std::string file;
};

// The text of a game data resource such as "gamesettings", from the
// resource store; empty (logged there) when nothing serves it.
std::optional<GameDataText> LoadGameDataText(const std::string& resourcePath);

} // namespace qg
