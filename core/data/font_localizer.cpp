/*
 * Rebuilds both font paths from the current language, such as "Fonts/Georgia_chs" under "chs", and
 * stores them before calling the optional hook, so they can be read without one.
 */
#include "core/data/font_localizer.h"

#include "core/data/props.h"
#include "core/data/xpath_helper.h"
#include "engine/core/log.h"

namespace qg
{

void FontLocalizer::UpdateFonts()
{
    LogMessage("Updating fonts: " + XpathHelper::Language());
    const std::string suffix = Props::LANG_ATLAS_SUFFIX();
    georgiaReference = "Fonts/Georgia" + suffix;
    robotoReference = "Fonts/Roboto" + suffix;
    if (ReplaceFont)
    {
        ReplaceFont("Georgia", georgiaReference);
        ReplaceFont("Roboto", robotoReference);
    }
}

} // namespace qg
