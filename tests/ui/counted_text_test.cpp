/*
 * Checks that a text with a number in it takes the wording that the language's plural rule asks
 * for. The rule is tested first on its own, as a category name for a language and count, then
 * through CountedText on the shipped settings and on a tiny document without plural forms. The
 * language is a static setting of XpathHelper and the reader keeps its place between lookups, so
 * tests restore the one and reset the other.
 */
#include "core/data/xpath_helper.h"
#include "test_paths.h"
#include "ui/counted_text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace qg::test
{
namespace
{

XpathHelper shippedTexts()
{
    // Binary mode hands the bytes over unchanged, with no line-end conversion.
    std::ifstream in(std::string(QG_SOURCE_DATA) + "/gamesettings.xml", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return XpathHelper::FromText(text.str(), "gamesettings");
}

// Puts the game's language back to English when a test leaves.
struct LanguageGuard
{
    // As a destructor it also runs when an ASSERT leaves the test early.
    ~LanguageGuard() { XpathHelper::SetLanguage("en"); }
};

// An empty category stands for the general form. Russian goes by the last digits: 21 counts as
// one, but 11 and 13 are many. In Polish just 1 itself is one, so 21 is many while 22 is few.
// French treats 0 like 1, and Turkish and Chinese have no separate form even for 1.
TEST(PluralCategory, FollowsEachLanguagesRule)
{
    struct Case
    {
        const char* language;
        long count;
        const char* category;
    };
    const Case cases[] = {
        {"en", 1, "one"},   {"en", 0, ""},     {"en", 21, ""},     {"de", 1, "one"},   {"de", 2, ""},
        {"fr", 0, "one"},   {"fr", 1, "one"},  {"fr", 2, ""},      {"pt", 1, "one"},   {"es", 11, ""},
        {"ru", 1, "one"},   {"ru", 21, "one"}, {"ru", 11, "many"}, {"ru", 3, "few"},   {"ru", 13, "many"},
        {"ru", 24, "few"},  {"ru", 5, "many"}, {"pl", 1, "one"},   {"pl", 21, "many"}, {"pl", 22, "few"},
        {"pl", 12, "many"}, {"tr", 1, ""},     {"chs", 1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PluralCategory(c.language, c.count), c.category) << c.language << " " << c.count;
}

TEST(CountedText, TheShippedRuneLockTextAgreesWithItsCount)
{
    LanguageGuard guard;
    XpathHelper xpath = shippedTexts();
    struct Case
    {
        const char* language;
        long count;
        const char* text;
    };
    // Different categories may share a wording: Russian 3 is few and 11 is many, yet both read
    // "осколков", while 21 takes the same form as 1.
    const Case cases[] = {
        {"en", 1, "1 rune fragment missing"},
        {"en", 3, "3 rune fragments missing"},
        {"de", 1, "1 Runenstück fehlt"},
        {"de", 2, "2 Runenstücke fehlen"},
        {"es", 1, "Falta 1 fragmento de runa"},
        {"es", 4, "Faltan 4 fragmentos de runa"},
        {"fr", 1, "1 fragment de rune manquant"},
        {"fr", 2, "2 fragments de rune manquants"},
        {"it", 1, "Manca 1 frammento di runa"},
        {"it", 5, "Mancano 5 frammenti di runa"},
        {"pt", 1, "Falta 1 fragmento de runa"},
        {"pt", 2, "Faltam 2 fragmentos de runa"},
        {"ru", 1, "Не хватает 1 осколка руны"},
        {"ru", 21, "Не хватает 21 осколка руны"},
        {"ru", 3, "Не хватает 3 осколков руны"},
        {"ru", 11, "Не хватает 11 осколков руны"},
        {"pl", 1, "Brakuje 1 odłamka runy"},
        {"pl", 2, "Brakuje 2 odłamków runy"},
        {"pl", 5, "Brakuje 5 odłamków runy"},
        {"tr", 1, "1 rün parçası eksik"},
        {"chs", 2, "还缺2块符文碎片"},
    };
    for (const Case& c : cases)
    {
        ASSERT_TRUE(XpathHelper::SetLanguage(c.language));
        // The reader still stands where the previous case left it, and the step into the menu has
        // to start at the root.
        xpath.Reset();
        xpath.GoToNext({"menu", "levelmenu"});
        EXPECT_EQ(CountedText(xpath, "RuneLocked", c.count), c.text) << c.language << " " << c.count;
        // Back to the root again, as the full path below would not be found from inside the level
        // menu.
        xpath.Reset();
        EXPECT_EQ(CountedText(xpath, "menu/levelmenu/RuneLocked", c.count), c.text) << "from the root";
    }
}

TEST(CountedText, AnUncountedTextIsTheGeneralOne)
{
    LanguageGuard guard;
    // Neither text is marked with a plural category, so 1 in English and 3 in Russian must both
    // fall back to the plain text, with the count put in for {0}.
    XpathHelper xpath = XpathHelper::FromText(
        "<s><a><text lang=\"en\">{0} left</text><text lang=\"ru\">осталось {0}</text></a></s>", "t");
    EXPECT_EQ(CountedText(xpath, "a", 1), "1 left");
    ASSERT_TRUE(XpathHelper::SetLanguage("ru"));
    EXPECT_EQ(CountedText(xpath, "a", 3), "осталось 3");
}

} // namespace
} // namespace qg::test
