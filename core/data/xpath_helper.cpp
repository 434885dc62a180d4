/*
 * Reads texts, attributes and number lists from a parsed XML document through a movable cursor.
 * Parsing fills in the document and cursor together, and after a failure both stay empty, so later
 * reads give empty results. Text reads go through one chain: getLang calls findText, which calls
 * selectTexts for the wanted language and then for English, and the result gets its placeholders
 * filled. Paths and searches start at the cursor, so what a call finds depends on the moves before
 * it. The current language is one value shared by all readers.
 */
#include "core/data/xpath_helper.h"

#include "core/data/game_data_source.h"
#include "core/data/props.h"
#include "core/helpers/general_helper.h"
#include "core/records/save_reader.h"
#include "engine/core/log.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <set>

namespace qg
{

namespace
{
// "Act0", "labels" ...: path steps the game asks for are plain names.
bool isPlainPath(std::string_view path)
{
    // Rejected first because front() and back() below need at least one character.
    if (path.empty())
        return false;
    // Brackets, quotes, spaces and the like are refused, since selectTexts pastes the path into an
    // XPath expression. The cast matters because isalnum is undefined for negative char values.
    for (char c : path)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '/' || c == '.'))
            return false;
    // A leading slash would search from the document root instead of the cursor. A trailing one
    // would turn "a/" into "a//text[...]", which matches at any depth.
    return path.front() != '/' && path.back() != '/';
}
} // namespace

std::string XpathHelper::TextPlace(std::string_view text, size_t offset)
{
    // An offset past the end is taken as the end, which keeps the loop inside the text.
    offset = std::min(offset, text.size());
    size_t line = 1;
    size_t lineStart = 0;
    for (size_t i = 0; i < offset; ++i)
        if (text[i] == '\n')
        {
            ++line;
            lineStart = i + 1;
        }
    return "line " + std::to_string(line) + ", column " + std::to_string(offset - lineStart + 1);
}

// A failed load doesn't throw; callers can ask HasDocument() afterwards.
XpathHelper::XpathHelper(const std::string& resourcePath)
{
    std::optional<GameDataText> data = LoadGameDataText(resourcePath);
    if (!data)
    {
        LogError(resourcePath + " doesnt exist");
        LogError("Error: the resource " + resourcePath + " was not found");
        return;
    }
    parse(data->text, resourcePath, data->file);
}

// Sharing the document keeps its tree alive as long as this reader exists, because a pugi node is
// only a pointer into that tree.
XpathHelper::XpathHelper(std::shared_ptr<const pugi::xml_document> document, pugi::xml_node node)
    : document(std::move(document)), cursor(node)
{
}

XpathHelper XpathHelper::FromText(std::string_view text, const std::string& name)
{
    XpathHelper helper;
    helper.parse(text, name, name);
    return helper;
}

// The members are set only once parsing has succeeded, so document and cursor always belong
// together. load_buffer copies the text, so the caller's buffer may go away afterwards.
bool XpathHelper::parse(std::string_view text, const std::string& name, const std::string& file)
{
    auto doc = std::make_shared<pugi::xml_document>();
    pugi::xml_parse_result result = doc->load_buffer(text.data(), text.size());
    if (!result || !doc->document_element())
    {
        LogError(name + " doesnt exist");
        // The offset only means something when the parser itself failed. A parsed document without
        // an element is reported without a place.
        const std::string place = result ? std::string() : " " + TextPlace(text, size_t(result.offset));
        LogError("Error: " + file + place + ": " +
                 (result ? std::string("the document has no element") : std::string(result.description())));
        return false;
    }
    document = std::move(doc);
    cursor = document->document_element();
    return true;
}

// Goes to the root of the whole document, also for a reader made by SelectChildren, which thereby
// leaves its own entry.
void XpathHelper::Reset()
{
    if (document)
        cursor = document->document_element();
}

void XpathHelper::GoToNext(const std::vector<std::string>& names)
{
    // A reader without a document told why once, when it was made.
    if (!document)
        return;
    // Each name is searched from where the previous one was found. A name not found is logged and
    // leaves the cursor in place, and the names after it are still tried from there.
    for (const std::string& name : names)
    {
        // Document order after the cursor: its descendants first, then what
        // follows it.
        pugi::xml_node found;
        pugi::xml_node at = cursor;
        while (at && !found)
        {
            if (at.first_child())
                at = at.first_child();
            else
            {
                // At a node without children or later siblings, climb until an ancestor has a next
                // sibling. The climb may leave the subtree the search began in, and running out of
                // parents ends the search with a null node.
                while (at && !at.next_sibling())
                    at = at.parent();
                if (at)
                    at = at.next_sibling();
            }
            if (at && at.type() == pugi::node_element && name == at.name())
                found = at;
        }
        if (found)
            cursor = found;
        else
            LogError(name + " doesn't exist");
    }
}

void XpathHelper::GoToNext(std::initializer_list<std::string_view> names)
{
    std::vector<std::string> list;
    for (std::string_view n : names)
        list.emplace_back(n);
    GoToNext(list);
}

// The name is copied because pugixml needs a terminated string, which a string_view doesn't
// promise. A missing attribute and an empty one both give "".
std::string XpathHelper::GetAttribute(std::string_view name) const
{
    return cursor.attribute(std::string(name).c_str()).value();
}

// For the path "labels/play" the query is "labels/play/text[@lang = $lang]", evaluated from the
// cursor. A refused path gives an empty set without a log line.
pugi::xpath_node_set XpathHelper::selectTexts(std::string_view path, std::string_view language) const
{
    if (!document || !isPlainPath(path))
        return {};
    // The language goes in as a variable, never as part of the expression.
    pugi::xpath_variable_set vars;
    vars.set("lang", std::string(language).c_str());
    try
    {
        // The compiled query refers to vars, so vars has to outlive the evaluation.
        pugi::xpath_query query((std::string(path) + "/text[@lang = $lang]").c_str(), &vars);
        return query.evaluate_node_set(cursor);
    }
    catch (const pugi::xpath_exception& e)
    {
        LogError(std::string("Error: ") + e.what());
        return {};
    }
}

namespace
{
// "weapons/weapon/name": the element's names from below the document element.
std::string elementPath(pugi::xml_node node)
{
    std::string path;
    // The walk ends at the document element, whose parent is the document and no element, so its
    // name is left out. Names are put in front because the walk goes upwards.
    for (; node && node.parent() && node.parent().type() == pugi::node_element; node = node.parent())
        path = path.empty() ? std::string(node.name()) : std::string(node.name()) + "/" + path;
    return path;
}

// A text missing in one language is told once per element and language, not
// every time a screen reads it.
void warnMissingTranslation(pugi::xml_node english, std::string_view language)
{
    static std::set<std::string> told;
    std::string element = elementPath(english.parent());
    // insert() reports true only for a new key. The set lasts for the whole run and is shared by
    // all readers.
    if (told.insert(element + "@" + std::string(language)).second)
        LogWarning("The text '" + element + "' has no '" + std::string(language) +
                   "' version; the English one is shown");
}
} // namespace

// When English is missing too, the result is what the first search gave: a null node, or an
// existing but empty text.
pugi::xml_node XpathHelper::findText(std::string_view path, std::string_view language) const
{
    auto first = [&](std::string_view code)
    {
        pugi::xpath_node_set found = selectTexts(path, code);
        // Several elements can match the path; document order makes the earliest one win.
        found.sort();
        return found.empty() ? pugi::xml_node() : found.first().node();
    };
    pugi::xml_node text = first(language);
    // English is returned as found, even when empty, since there is nothing further to fall back
    // to.
    if (language == FALLBACK_LANGUAGE || (text && *text.text().get()))
        return text;
    // Missing or left empty: the English text, so no label stays blank.
    pugi::xml_node english = first(FALLBACK_LANGUAGE);
    if (!english)
        return text;
    warnMissingTranslation(english, language);
    return english;
}

std::string XpathHelper::getLang(std::string_view path, std::string_view language,
                                 const std::vector<std::string>& values) const
{
    pugi::xml_node text = findText(path, language);
    // Without a document this stays silent, as the failure was logged at loading; a missing node
    // in a loaded document is logged below.
    if (!text && !document)
        return {};
    if (!text)
    {
        LogError("the node '" + std::string(path) + "' doesn't exist");
        return {};
    }
    return ReplaceText(text.text().get(), values);
}

// Uses the same search as GetLang, so it can also log the missing translation warning.
bool XpathHelper::Has(std::string_view path) const
{
    return bool(findText(path, Language()));
}

// Value i replaces every "{i}": "{0} of {1}" with "3" and "10" becomes "3 of 10". The first value
// without a placeholder ends the work, and the text filled so far is returned. Placeholders
// without a value stay as they are.
std::string XpathHelper::ReplaceText(std::string text, const std::vector<std::string>& values)
{
    for (size_t i = 0; i < values.size(); ++i)
    {
        std::string key = "{";
        key += std::to_string(i);
        key += "}";
        size_t at = text.find(key);
        if (at == std::string::npos)
        {
            LogError("Found more params than template vars!");
            return text;
        }
        while (at != std::string::npos)
        {
            text.replace(at, key.size(), values[i]);
            // Continues behind the inserted value, so a value that itself contains its own key
            // can't loop forever.
            at = text.find(key, at + values[i].size());
        }
    }
    return text;
}

// Because the cursor ends on the parent, siblings can be read one after another in any order.
std::string XpathHelper::GetSingleValue(std::string_view name)
{
    pugi::xml_node before = cursor;
    GoToNext({name});
    // GoToNext leaves the cursor alone on a miss, so an unmoved cursor means nothing was found.
    if (cursor == before || name != cursor.name())
        return {};
    std::string value = cursor.text().get();
    cursor = cursor.parent();
    return value;
}

namespace
{
// Parse must return something like an optional. Skipped pieces leave no gap, so an index in the
// result can differ from the piece's position in the text.
template <class T, class Parse>
std::vector<T> splitNumbers(const std::string& text, char separator, std::string_view attribute, Parse parse)
{
    std::vector<T> values;
    if (text.empty())
        return values;
    size_t start = 0;
    // Equality is allowed so that a trailing separator yields one last empty piece: in "4," the
    // second round starts at 2, the text's size, where substr is still valid.
    while (start <= text.size())
    {
        size_t end = text.find(separator, start);
        std::string piece = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (auto value = parse(piece))
            values.push_back(*value);
        else
            LogError("'" + piece + "' in " + std::string(attribute) + " is no number");
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return values;
}
} // namespace

std::vector<int> XpathHelper::GetIntArray(std::string_view attribute, char separator) const
{
    return splitNumbers<int>(GetAttribute(attribute), separator, attribute, SaveReader::ParseInt);
}

std::vector<float> XpathHelper::GetFloatArray(std::string_view attribute, char separator) const
{
    return splitNumbers<float>(GetAttribute(attribute), separator, attribute, GeneralHelper::floatParse);
}

// Takes direct children only. The entries share ownership of the document, so they stay usable
// after this reader is gone.
std::vector<XpathHelper> XpathHelper::SelectChildren(std::string_view name) const
{
    std::vector<XpathHelper> list;
    std::string n(name);
    for (pugi::xml_node child : cursor.children(n.c_str()))
        list.emplace_back(document, child);
    return list;
}

// A local static is set up on first use, so the language can be asked for during static
// initialisation too.
std::string& XpathHelper::languageStore()
{
    static std::string language = "en";
    return language;
}

const std::string& XpathHelper::Language()
{
    return languageStore();
}

bool XpathHelper::SetLanguage(std::string_view code)
{
    if (Props::LanguageIndex(code) < 0)
    {
        LogWarning("Unknown language '" + std::string(code) + "' ignored");
        return false;
    }
    // Changes the string that references from Language() point at, so those see the new code at
    // once.
    languageStore() = std::string(code);
    return true;
}

std::string XpathHelper::floatText(double value)
{
    char buffer[64];
    // Narrowing back to float gives the shortest text for that float: 0.1f prints as "0.1", while
    // its double value would print as 0.10000000149011612. to_chars adds no terminator, so
    // result.ptr marks the end.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, float(value));
    return std::string(buffer, result.ptr);
}

} // namespace qg
