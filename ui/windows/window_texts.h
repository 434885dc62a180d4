#pragma once

#include <string>

namespace qg
{

class ButtonHandler;
class XpathHelper;

// Moves the reader to "menu" and then to the window's element below it.
void GoToTexts(XpathHelper& xpath, const char* window);
// A button's label is the first label among its children. A caption wider
// than the button's box (less CAPTION_PADDING each side) is scaled down to fit.
void LabelButton(ButtonHandler* button, const std::string& text);
inline constexpr float CAPTION_PADDING = 4.0f;

} // namespace qg
