#pragma once

#include "engine/scene/component.h"

#include <functional>
#include <string>

namespace qg
{

// Points the screens' two reference fonts at the fonts of the current
// language: "Fonts/Georgia" and "Fonts/Roboto", with "_chs" for Chinese.
class FontLocalizer : public Component
{
public:
    QG_COMPONENT(FontLocalizer)

    // The reference fonts' replacements, by resource path.
    std::string georgiaReference = "Fonts/Georgia";
    std::string robotoReference = "Fonts/Roboto";
    // Tells the widget toolkit about a new replacement (reference name, path).
    std::function<void(const std::string& reference, const std::string& fontPath)> ReplaceFont;

    void UpdateFonts();
};

} // namespace qg
