/*
 * Exercises the XML reader that serves the game's texts and data. A helper keeps a current place
 * in its document: GoToNext moves it, GetLang and the attribute readers work from it, and
 * GetLangRoot takes a path from the root. The language is static and so shared by all helpers,
 * unlike the place. Failed lookups yield empty results and a log entry, which LogCapture lets the
 * tests count.
 */
#include "records_fixture.h"

#include "core/data/props.h"
#include "engine/core/log.h"

namespace qg::test
{

namespace
{
// LanguageApply occurs under both "options" elements with different texts, so the text read back
// tells which of the two the reader stands on.
const char* const document = R"(<settings>
  <menu>
    <title><text lang="en">Menu</text></title>
    <options>
      <fill><text lang="en">{0} of {1}</text><text lang="de">{0} von {1}</text></fill>
      <twice><text lang="en">{0} and {0}</text></twice>
      <LanguageApply><text lang="en">Apply</text></LanguageApply>
    </options>
  </menu>
  <options>
    <LanguageApply><text lang="en">the wrong one</text></LanguageApply>
  </options>
</settings>)";
} // namespace

class XpathHelperTest : public RecordsTest
{
protected:
    // The test framework builds a new fixture for each test, so moves made in one test do not
    // carry over to the next.
    XpathHelper xpath = XpathHelper::FromText(document, "test");
};

TEST_F(XpathHelperTest, GoToNextSearchesDescendantsBeforeWhatFollows)
{
    xpath.GoToNext({"menu", "options"});
    EXPECT_EQ(xpath.GetLang("LanguageApply"), "Apply");
    // From "menu", the later top-level "options" follows; the nested one
    // comes first in document order.
    xpath.Reset();
    // "title" holds no "options", so the search goes on to what follows it and meets the nested
    // one first.
    xpath.GoToNext({"title", "options"});
    EXPECT_EQ(xpath.GetLang("LanguageApply"), "Apply");
    // No Reset here: the search starts at the nested "options", which contains no other, and so
    // reaches the top-level one.
    xpath.GoToNext({"options"});
    EXPECT_EQ(xpath.GetLang("LanguageApply"), "the wrong one");
}

TEST_F(XpathHelperTest, MissingNameLogsOnceAndTheNextIsSearchedFromThere)
{
    LogCapture log;
    // The failed step leaves the reader on "menu". "options" is then found inside it, which the
    // text "Apply" proves.
    xpath.GoToNext({"menu", "nothing", "options"});
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "nothing doesn't exist"));
    EXPECT_EQ(xpath.GetLang("LanguageApply"), "Apply");
}

TEST_F(XpathHelperTest, PlaceholdersAreFilledInOrder)
{
    xpath.GoToNext({"menu", "options"});
    EXPECT_EQ(xpath.GetLang("fill", 3, "five"), "3 of five");
    EXPECT_EQ(xpath.GetLang("twice", 7), "7 and 7");
    // The language is given for this call alone, ahead of the values that fill the placeholders.
    EXPECT_EQ(xpath.GetLang("fill", XpathHelper::InLanguage{"de"}, 1, 2), "1 von 2");

    LogCapture log;
    // The surplus third value is dropped and reported, but the filled text is still returned.
    EXPECT_EQ(xpath.GetLang("fill", 1, 2, 3), "1 of 2");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Found more params than template vars!"));
}

TEST_F(XpathHelperTest, MissingTextLogsAndGivesEmptyText)
{
    LogCapture log;
    EXPECT_EQ(xpath.GetLangRoot("menu/nothing"), "");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "the node 'menu/nothing' doesn't exist"));
    EXPECT_FALSE(xpath.Has("menu/nothing"));
    EXPECT_TRUE(xpath.Has("menu/title"));
}

TEST_F(XpathHelperTest, TextMissingInOneLanguageFallsBackToEnglishWithOneWarning)
{
    XpathHelper data = XpathHelper::FromText(R"(<settings><hud>
      <title><text lang="en">Menu</text></title>
      <blank><text lang="en">{0} left</text><text lang="de"></text></blank>
      <done><text lang="en">Done</text><text lang="de">Fertig</text></done>
    </hud></settings>)",
                                             "test");
    XpathHelper::SetLanguage("de");
    LogCapture log;
    // Three rounds read each text repeatedly, so a warning given on every read would raise the
    // count to 6 instead of 2.
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(data.GetLangRoot("hud/title"), "Menu");
        EXPECT_EQ(data.GetLangRoot("hud/blank", 4), "4 left") << "an empty translation counts as missing";
        EXPECT_EQ(data.GetLangRoot("hud/done"), "Fertig");
    }
    EXPECT_TRUE(data.Has("hud/title"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 2) << "once per element and language";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'hud/title' has no 'de' version"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'hud/blank' has no 'de' version"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);

    // The title has already been reported for "de", but "chs" is a new pair of element and
    // language and adds the third warning.
    XpathHelper::SetLanguage("chs");
    EXPECT_EQ(data.GetLangRoot("hud/title"), "Menu");
    EXPECT_EQ(log.Count(LogLevel::Warning), 3) << "another language is told apart";
    EXPECT_EQ(data.GetLangRoot("hud/nothing"), "");
    EXPECT_FALSE(data.Has("hud/nothing"));
}

TEST_F(XpathHelperTest, OnlyKnownLanguagesAreTaken)
{
    LogCapture log;
    // A refused code returns false and leaves the language as it was. "EN" shows that case
    // matters. The check also relies on "en" being in force when the test begins.
    for (const char* code : {"en' or '1'='1", "xx", "", "EN"})
    {
        EXPECT_FALSE(XpathHelper::SetLanguage(code)) << code;
        EXPECT_EQ(XpathHelper::Language(), "en");
    }
    for (const std::string& code : Props::LANGUAGES)
        EXPECT_TRUE(XpathHelper::SetLanguage(code)) << code;
}

TEST_F(XpathHelperTest, PathsThatAreNoPlainNamesSelectNothing)
{
    LogCapture log;
    // Both are valid XPath, and "menu/title[1]" would name the existing title, yet the reader
    // accepts plain names joined by slashes and answers with empty text.
    EXPECT_EQ(xpath.GetLangRoot("menu/title | //text"), "");
    EXPECT_EQ(xpath.GetLangRoot("menu/title[1]"), "");
}

TEST_F(XpathHelperTest, MissingOrMalformedDocumentGivesEmptyTexts)
{
    // The reading error names the file and the place of the damage; the
    // reader then answers quietly, so that the cause is not lost among
    // dozens of lines.
    struct Case
    {
        const char* text;
        const char* place;
    };
    // Columns count from 1. "<menu>" has six characters, so column 6 is its last one; "not xml"
    // has seven, so column 8 lies just past the end.
    for (const Case& c : {Case{"", "line 1, column 1"}, Case{"<settings>\n<menu>", "line 2, column 6"},
                          Case{"not xml", "line 1, column 8"}})
    {
        SCOPED_TRACE(c.text);
        LogCapture log;
        XpathHelper broken = XpathHelper::FromText(c.text, "gamesettings");
        EXPECT_FALSE(broken.HasDocument());
        EXPECT_TRUE(log.Contains(LogLevel::Error, "gamesettings doesnt exist"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("Error: gamesettings ") + c.place + ": "));
        broken.GoToNext({"menu"});
        EXPECT_EQ(broken.GetLangRoot("menu/title"), "");
        EXPECT_EQ(broken.GetAttribute("id"), "");
        EXPECT_TRUE(broken.SelectChildren("level").empty());
        // The two errors are those checked above, both from FromText; the move and the three reads
        // on the broken document add none.
        EXPECT_EQ(log.Count(LogLevel::Error), 2);
    }
    XpathHelper shipped("gamesettings");
    EXPECT_TRUE(shipped.HasDocument()) << "served by the resource store";
    LogCapture log;
    XpathHelper missing("no/such/resource");
    EXPECT_FALSE(missing.HasDocument());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no/such/resource doesnt exist"));
}

TEST_F(XpathHelperTest, ListEntriesReadRelativeToThemselves)
{
    XpathHelper data = ShippedGameData();
    data.GoToNext({"leveldescriptions", "Act1"});
    // Each entry is a helper of its own, standing on its "level" element, so "name" is looked up
    // there. Index 1 is the second level of the act.
    std::vector<XpathHelper> levels = data.SelectChildren("level");
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_EQ(levels[1].GetLang("name"), "Desert Castle");
}

TEST_F(XpathHelperTest, SingleValuesAndNumberLists)
{
    XpathHelper data = XpathHelper::FromText(
        "<g><weapon prices='10,20,x,40' values='0.5;1,25'><model>Axe</model><other/></weapon></g>", "list");
    data.GoToNext({"weapon"});
    LogCapture log;
    // The unreadable entry is skipped with an error and the values after it are kept, so positions
    // shift: 40 ends up at index 2.
    EXPECT_EQ(data.GetIntArray("prices"), (std::vector<int>{10, 20, 40}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'x' in prices is no number"));
    // With ';' as separator a comma inside an entry is read as the decimal point: "1,25" gives
    // 1.25.
    EXPECT_EQ(data.GetFloatArray("values", ';'), (std::vector<float>{0.5f, 1.25f}));
    EXPECT_TRUE(data.GetIntArray("missing").empty());
    EXPECT_EQ(data.GetSingleValue("model"), "Axe");
    // Reading attributes and child values has not moved the reader away from "weapon".
    EXPECT_EQ(std::string(data.Nav().name()), "weapon");
}

TEST(ReplaceText, FillsEveryOccurrence)
{
    // The number in the braces picks the value, not the order of appearance: {1} is "b" both
    // times.
    EXPECT_EQ(XpathHelper::ReplaceText("{1}-{0}-{1}", {"a", "b"}), "b-a-b");
    EXPECT_EQ(XpathHelper::ReplaceText("no placeholders", {}), "no placeholders");
}

} // namespace qg::test
