#pragma once

#include <pugixml.hpp>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace qg
{

// Reader of the game data document: a cursor moved to named elements,
// attribute reads, and the text of the current language with numbered
// placeholders "{0}", "{1}" ... filled in. A text missing in the language
// asked for falls back to the English one (with one warning per element and
// language). A reader without a document (the resource is missing or
// malformed) logs why once and answers empty texts.
class XpathHelper
{
public:
    // An explicit language for GetLang.
    struct InLanguage
    {
        std::string_view code;
    };

    // Loads and parses the text resource ("gamesettings").
    explicit XpathHelper(const std::string& resourcePath);
    // Wraps one node of a document (a list entry); reads relative to it.
    XpathHelper(std::shared_ptr<const pugi::xml_document> document, pugi::xml_node node);
    // Parses the given text; name stands for the resource in log lines.
    static XpathHelper FromText(std::string_view text, const std::string& name);

    bool HasDocument() const { return document != nullptr; }

    void Reset();
    void GoToNext(std::initializer_list<std::string_view> names);
    void GoToNext(const std::vector<std::string>& names);
    std::string GetAttribute(std::string_view name) const;
    // Whether GetLang finds a text there (in the current language or English).
    bool Has(std::string_view path) const;

    template <class... Values> std::string GetLang(std::string_view path, const Values&... values) const
    {
        return getLang(path, Language(), {toText(values)...});
    }
    template <class... Values>
    std::string GetLang(std::string_view path, InLanguage language, const Values&... values) const
    {
        return getLang(path, language.code, {toText(values)...});
    }
    template <class... Values> std::string GetLangRoot(std::string_view path, const Values&... values)
    {
        Reset();
        return GetLang(path, values...);
    }

    // The language a missing translation falls back to.
    static constexpr std::string_view FALLBACK_LANGUAGE = "en";

    // "line L, column C" of an offset into a text.
    static std::string TextPlace(std::string_view text, size_t offset);

    static std::string ReplaceText(std::string text, const std::vector<std::string>& values);

    // The content of the next element of that name; the cursor then stands
    // on that element's parent. Empty when there is none.
    std::string GetSingleValue(std::string_view name);
    // An attribute of the cursor split at the separator; pieces that are no
    // number are logged and left out.
    std::vector<int> GetIntArray(std::string_view attribute, char separator = ',') const;
    std::vector<float> GetFloatArray(std::string_view attribute, char separator = ',') const;

    // The cursor itself.
    pugi::xml_node Nav() const { return cursor; }
    // Every child element of that name under the cursor, each wrapped in a
    // reader of its own.
    std::vector<XpathHelper> SelectChildren(std::string_view name) const;

    // The current language of all readers: "en" until set. Only codes of
    // Props::LANGUAGES are taken; others log a warning and change nothing.
    static const std::string& Language();
    static bool SetLanguage(std::string_view code);

private:
    XpathHelper() = default;
    bool parse(std::string_view text, const std::string& name, const std::string& file);
    std::string getLang(std::string_view path, std::string_view language,
                        const std::vector<std::string>& values) const;
    pugi::xpath_node_set selectTexts(std::string_view path, std::string_view language) const;
    // The first text of the language under the path, else the English one.
    pugi::xml_node findText(std::string_view path, std::string_view language) const;
    static std::string& languageStore();

    template <class T> static std::string toText(const T& value)
    {
        if constexpr (std::is_same_v<T, bool>)
            return value ? "True" : "False";
        else if constexpr (std::is_floating_point_v<T>)
            return floatText(double(value));
        else if constexpr (std::is_arithmetic_v<T>)
            return std::to_string(value);
        else
            return std::string(value);
    }
    static std::string floatText(double value);

    std::shared_ptr<const pugi::xml_document> document;
    pugi::xml_node cursor;
};

} // namespace qg
