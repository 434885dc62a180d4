#pragma once

#include <string>

namespace qg
{

class ButtonHandler;
class XpathHelper;

// Moves the reader to "menu" and then to the window's element below it.
void GoToTexts(XpathHelper& xpath, const char* window);
// A button's label is the first label among its children.
void LabelButton(ButtonHandler* button, const std::string& text);

} // namespace qg
