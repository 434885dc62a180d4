/*
 * Chooses a plural category from the count's last digits and the language, then looks up the text
 * for it, falling back to the general text.
 */
#include "ui/counted_text.h"

#include "core/data/xpath_helper.h"

namespace qg
{

std::string_view PluralCategory(std::string_view language, long count)
{
    const long n = count < 0 ? -count : count;
    const long last = n % 10;
    const long lastTwo = n % 100;
    // 22 to 24 end like few, but 12 to 14 do not, nor do 112 to 114.
    const bool fewEnding = last >= 2 && last <= 4 && !(lastTwo >= 12 && lastTwo <= 14);
    if (language == "ru")
    {
        // In Russian 21 counts as one, while 11 falls through to many.
        if (last == 1 && lastTwo != 11)
            return "one";
        return fewEnding ? "few" : "many";
    }
    if (language == "pl")
    {
        // Polish keeps this form for 1 alone, so 21 gives many.
        if (n == 1)
            return "one";
        return fewEnding ? "few" : "many";
    }
    // French and Brazilian Portuguese count zero with the one.
    if (language == "fr" || language == "pt")
        return n <= 1 ? "one" : "";
    // Turkish and Chinese nouns keep one form after a number.
    if (language == "tr" || language == "chs")
        return "";
    return n == 1 ? "one" : "";
}

std::string CountedText(const XpathHelper& xpath, std::string_view path, long count)
{
    std::string_view category = PluralCategory(XpathHelper::Language(), count);
    if (!category.empty())
    {
        std::string variant = std::string(path) + "/" + std::string(category);
        // A table without this variant is no error; the general text below serves instead.
        if (xpath.Has(variant))
            return xpath.GetLang(variant, count);
    }
    return xpath.GetLang(path, count);
}

} // namespace qg
