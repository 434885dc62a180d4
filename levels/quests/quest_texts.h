#pragma once

#include <string>

namespace qg
{

class Context;

// The quest and shrine notices: their texts below "ingameGui/notifications"
// of the game data, shown in the level display's notification box.
namespace QuestTexts
{
// The text of that key in the current language; empty without game data.
std::string Text(const Context& scope, const std::string& key);
// On the scope's level display.
void Notify(const Context& scope, const std::string& headline, const std::string& message = "");
} // namespace QuestTexts

} // namespace qg
