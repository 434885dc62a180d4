/*
 * Turns the locale variables into a language code; the first that is set and not empty decides,
 * even when it holds "C".
 */
#include "engine/platform/device_language.h"

#include <cctype>
#include <cstdlib>

namespace qg
{

std::string LanguageFromLocale(const std::string& locale)
{
    std::string code;
    for (char c : locale)
    {
        if (c == '.' || c == '@')
            break;
        // "pt-BR.UTF-8" gives "pt_br"; the cast keeps tolower defined for negative chars.
        code += char(std::tolower(static_cast<unsigned char>(c == '-' ? '_' : c)));
    }
    if (code.empty() || code == "c" || code == "posix")
        return "en";
    return code;
}

std::string DeviceLanguage()
{
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    {
        const char* value = std::getenv(name);
        if (value && *value)
            return LanguageFromLocale(value);
    }
    return "en";
}

} // namespace qg
