// The shipped texts: every element in every language, each translation with
// the English placeholders and markup, and every glyph in the fonts the
// language draws with (the system fonts of this machine).
#include "records_fixture.h"

#include "core/data/props.h"
#include "core/data/xpath_helper.h"
#include "engine/ui/base/ui_font.h"
#include "engine/ui/widgets/ui_text.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <regex>

namespace qg::test
{
namespace
{

// "weapons/weapon/name"
std::string pathOf(pugi::xml_node node)
{
    std::string path;
    // Walks up to the root element, whose parent is the document and not an element, so the root's
    // name is left out. For the example above the path grows from "name" to "weapon/name" to
    // "weapons/weapon/name". The root itself gives an empty path.
    for (; node.parent() && node.parent().type() == pugi::node_element; node = node.parent())
        path = path.empty() ? std::string(node.name()) : std::string(node.name()) + "/" + path;
    return path;
}

// Placeholders, colour markup and line breaks, in order of their text.
std::vector<std::string> tokens(const std::string& text)
{
    // The last alternative matches a backslash followed by the letter n, as the texts spell a line
    // break, and not a real newline character.
    static const std::regex token(R"(\{\d+\}|\[[0-9A-Fa-f]{6}\]|\[-\]|\\n)");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), token); it != std::sregex_iterator(); ++it)
        found.push_back(it->str());
    std::sort(found.begin(), found.end()); // word order differs between languages
    // Duplicates are kept, so a text using {0} twice does not match one using it once, while "{0}
    // of {1}" and "{1} von {0}" give equal lists.
    return found;
}

// Calls visit(element, texts by language) for every element that holds texts.
void forEachTextElement(
    const pugi::xml_document& doc,
    const std::function<void(pugi::xml_node, std::map<std::string, std::vector<std::string>>&)>& visit)
{
    // Selects elements with at least one direct text child, at any depth; an element without one
    // is not visited.
    for (pugi::xpath_node holder : doc.select_nodes("//*[text]"))
    {
        std::map<std::string, std::vector<std::string>> texts;
        // Texts are collected in a list per language so that a repeated language can be noticed. A
        // text without a lang attribute lands under the empty string.
        for (pugi::xml_node text : holder.node().children("text"))
            texts[text.attribute("lang").value()].push_back(text.text().get());
        visit(holder.node(), texts);
    }
}

// What is wrong with the texts of a document, one line per fault.
std::vector<std::string> textFaults(const pugi::xml_document& doc)
{
    std::vector<std::string> faults;
    forEachTextElement(doc,
                       [&](pugi::xml_node element, std::map<std::string, std::vector<std::string>>& texts)
                       {
                           std::string path = pathOf(element);
                           // Looks for each known language and reports at most one of the three
                           // faults. A key exists only once a text was added, so the list is never
                           // empty when its first entry is read.
                           for (const std::string& code : Props::LANGUAGES)
                           {
                               auto it = texts.find(code);
                               if (it == texts.end())
                                   faults.push_back(path + ": no " + code);
                               else if (it->second.size() > 1)
                                   faults.push_back(path + ": " + code + " twice");
                               else if (it->second[0].empty())
                                   faults.push_back(path + ": " + code + " empty");
                           }
                           // The opposite direction: codes in the document that the game does not
                           // know.
                           for (const auto& [code, versions] : texts)
                               if (Props::LanguageIndex(code) < 0)
                                   faults.push_back(path + ": unknown language '" + code + "'");
                           auto english = texts.find("en");
                           // Without an English text there is nothing to compare with. The return
                           // leaves the visitor for this element only, and the walk goes on.
                           if (english == texts.end() || english->second.empty())
                               return;
                           // Every version is compared with the first English one, including
                           // further English ones and unknown languages. An empty translation of
                           // "{0} left" is thus reported twice, as empty and for its missing
                           // placeholder.
                           for (const auto& [code, versions] : texts)
                               for (const std::string& text : versions)
                                   if (tokens(text) != tokens(english->second[0]))
                                       faults.push_back(path + ": " + code + " '" + text +
                                                        "' has other placeholders or markup");
                       });
    return faults;
}

// Keeps failure messages readable: of 45 faults the first 30 are printed, followed by "... and 15
// more".
std::string joined(const std::vector<std::string>& lines)
{
    std::string out;
    for (size_t i = 0; i < lines.size() && i < 30; ++i)
        out += lines[i] + "\n";
    if (lines.size() > 30)
        out += "... and " + std::to_string(lines.size() - 30) + " more\n";
    return out;
}

pugi::xml_document shippedDocument()
{
    pugi::xml_document doc;
    std::string path = std::string(QG_SOURCE_DATA) + "/gamesettings.xml";
    // A fatal assertion cannot be used in a function that returns a value, so after a failed load
    // the caller still goes on with a document that may be empty.
    EXPECT_TRUE(doc.load_file(path.c_str())) << path;
    return doc;
}

} // namespace

TEST(GameTexts, TheCheckFindsMissingLanguagesAndChangedPlaceholders)
{
    // Fills element "a" with the languages other than English and German, which are written out
    // below, so that it has each language exactly once.
    std::string tenLanguages;
    for (const std::string& code : Props::LANGUAGES)
        if (code != "en" && code != "de")
            tenLanguages += "<text lang=\"" + code + "\">[FFBB00]{0} von {1}</text>";
    pugi::xml_document doc;
    // Element "a" is correct although its German text swaps the placeholders. Element "b" holds
    // one fault of each kind: a wrong placeholder, an empty text, an unknown code, and the
    // languages it lacks.
    ASSERT_TRUE(doc.load_string(("<s><hud><a><text lang=\"en\">[FFBB00]{0} of {1}</text>"
                                 "<text lang=\"de\">[FFBB00]{1} von {0}</text>" +
                                 tenLanguages +
                                 "</a><b><text lang=\"en\">{0} left</text><text lang=\"de\">noch {1}</text>"
                                 "<text lang=\"fr\"></text><text lang=\"xx\">{0}</text></b></hud></s>")
                                    .c_str()));
    std::vector<std::string> faults = textFaults(doc);
    auto has = [&](const std::string& line)
    { return std::find(faults.begin(), faults.end(), line) != faults.end(); };
    EXPECT_TRUE(has("hud/b: fr empty")) << joined(faults);
    EXPECT_TRUE(has("hud/b: no chs"));
    EXPECT_TRUE(has("hud/b: unknown language 'xx'"));
    EXPECT_TRUE(has("hud/b: de 'noch {1}' has other placeholders or markup"));
    // Any fault whose path begins with "hud/a" would mean that a correct element was rejected.
    for (const std::string& line : faults)
        EXPECT_EQ(line.rfind("hud/a", 0), std::string::npos) << "placeholders may swap places: " << line;
}

TEST(GameTexts, EveryTextIsInAllTenLanguagesWithTheEnglishPlaceholdersAndMarkup)
{
    pugi::xml_document doc = shippedDocument();
    int elements = 0;
    forEachTextElement(doc, [&](pugi::xml_node, auto&) { ++elements; });
    // An empty or wrongly loaded document would have no faults either; the minimum count keeps the
    // next check from passing on nothing.
    EXPECT_GT(elements, 300);
    std::vector<std::string> faults = textFaults(doc);
    EXPECT_TRUE(faults.empty()) << joined(faults);
}

TEST(GameTexts, EveryGlyphOfEachLanguageIsInTheFontsItDrawsWith)
{
    pugi::xml_document doc = shippedDocument();
    std::vector<std::string> faults;
    for (const std::string& code : Props::LANGUAGES)
    {
        // Labels draw with the Roboto or the Georgia reference font; both
        // switch to the language's variant.
        std::string suffix = Props::LANG_ATLAS_SUFFIX(code);
        for (std::string family : {"Fonts/Roboto", "Fonts/Georgia"})
        {
            std::shared_ptr<UiFont> font = UiFont::Load(family + suffix);
            // A bitmap font here means the wanted system font was not found, and the glyph checks
            // would then say nothing about it, so the test stops.
            ASSERT_FALSE(font->IsBitmap()) << family + suffix << " is installed on this machine";
            auto check = [&](const std::string& where, const std::string& text)
            {
                // Parsing first takes out the colour codes, so their brackets and digits are not
                // looked up as glyphs. Line breaks are skipped because they draw nothing.
                for (const UiTextRun& run : ParseMarkup(text, Color::White()))
                    for (char32_t c : run.text)
                        if (c != U'\n' && !font->HasGlyph(c))
                        {
                            // The largest code point, U+10FFFF, takes eight characters and the
                            // terminator, so the buffer is ample.
                            char hex[16];
                            std::snprintf(hex, sizeof hex, "U+%04X", unsigned(c));
                            faults.push_back(family + suffix + " lacks " + hex + " of " + where + " (" +
                                             code + ")");
                        }
            };
            forEachTextElement(doc,
                               [&](pugi::xml_node element, auto& texts)
                               {
                                   // For a missing language the index adds an empty list to this
                                   // element's own map and nothing is checked; the gap itself is
                                   // reported by the test above.
                                   for (const std::string& text : texts[code])
                                       check(pathOf(element), text);
                               });
            // The language picker names every language in the current one's font.
            for (const std::string& name : Props::LANGUAGES_DESCR)
                check("the language name " + name, name);
        }
    }
    EXPECT_TRUE(faults.empty()) << joined(faults);
}

TEST(GameTexts, ChestCardTextsBreakOnlyBetweenWords)
{
    // The card's labels wrap at a narrow width; a word wider than that would
    // be cut in two.
    pugi::xml_document card;
    std::string template_ = std::string(QG_SOURCE_DATA) + "/templates/UI/ChestPick/ChestPickItem.xml";
    ASSERT_TRUE(card.load_file(template_.c_str())) << template_;
    // Links a label of the card template to the texts it can show, as paths below the root
    // element.
    struct Label
    {
        const char* object;
        std::vector<const char*> texts; // element paths
    };
    const Label labels[] = {
        {"Name",
         {"menu/chestpick/rune", "sets/set/items/item/name", "menu/chestpick/trashitems/trash/name",
          "menu/chestpick/secret"}},
        {"Description",
         {"menu/chestpick/runeDescription", "menu/chestpick/setitem", "menu/chestpick/skillpoints",
          "menu/chestpick/golditems/*", "menu/chestpick/trashitems/trash/description",
          "menu/chestpick/secretDescription"}},
    };
    pugi::xml_document doc = shippedDocument();
    std::vector<std::string> faults;
    for (const Label& label : labels)
    {
        pugi::xml_node object =
            card.select_node(("//Object[@name='" + std::string(label.object) + "']").c_str()).node();
        ASSERT_TRUE(object) << label.object;
        // stof reads only the leading number, so a scale written as "0.5 0.5 1" gives 0.5. It
        // throws when the attribute is missing.
        float scale = std::stof(object.attribute("scale").value());
        float lineWidth = object.child("Component").attribute("lineWidth").as_float();
        // A missing lineWidth reads as 0, which would make every word too wide and bury the real
        // cause under faults.
        ASSERT_GT(lineWidth, 0.0f) << label.object;
        for (const std::string& code : Props::LANGUAGES)
        {
            UiFont& font = *UiFont::Load("Fonts/Roboto" + Props::LANG_ATLAS_SUFFIX(code));
            for (const char* path : label.texts)
                for (pugi::xpath_node text :
                     doc.select_nodes(("/*/" + std::string(path) + "/text[@lang='" + code + "']").c_str()))
                {
                    // Placeholders are filled with a two-digit number first, since the label shows
                    // the value and not the braces.
                    std::string value = XpathHelper::ReplaceText(text.node().text().get(), {"10", "10"});
                    // Decoding to code points makes an accented letter one character with one
                    // advance, instead of several bytes.
                    std::u32string all = DecodeUtf8(StripMarkup(value));
                    size_t start = 0;
                    while (start < all.size())
                    {
                        // For the last word find returns npos, which is cut down to the text's
                        // length. In "ab cd" the words end at 2 and 5, and the start moves to 3
                        // and then 6, past the end, which stops the loop.
                        size_t end = std::min(all.find(U' ', start), all.size());
                        std::u32string word = all.substr(start, end - start);
                        start = end + 1;
                        // Advances are summed in font units and multiplied by the label's scale
                        // before the comparison: 120 at scale 0.5 takes 60 of the line. Two spaces
                        // in a row give an empty word of width 0.
                        float width = 0.0f;
                        for (char32_t c : word)
                            width += font.GetGlyph(c).advance;
                        // Chinese breaks between its characters anyway.
                        bool chinese =
                            std::any_of(word.begin(), word.end(), [](char32_t c) { return c >= 0x2E80; });
                        // One character from U+2E80 upwards is enough to exempt the whole word.
                        if (!chinese && width * scale > lineWidth)
                            faults.push_back(std::string(label.object) + " " + path + " (" + code + "): '" +
                                             value + "' has a word of " + std::to_string(int(width * scale)) +
                                             " on a line of " + std::to_string(int(lineWidth)));
                    }
                }
        }
    }
    EXPECT_TRUE(faults.empty()) << joined(faults);
}

} // namespace qg::test
