/*
 * Drives the language picker and the font and atlas replacers without real assets and compares
 * what they show or hand over. The picker reads its labels from a small in-memory document, and
 * its results depend on the language last set through XpathHelper, which is static. The replacers
 * get recording callbacks in place of the real replacement, so the tests can check both the pairs
 * and their order. Callbacks and lists are filled in before Start or UpdateFonts runs, as those
 * calls use them.
 */
#include "records_fixture.h"

#include "core/data/font_localizer.h"
#include "core/data/font_replacer.h"
#include "core/data/language_selector.h"
#include "engine/core/log.h"

namespace qg::test
{

namespace
{
// The picker's texts in two languages.
const char* const document = R"(<g><menu><options>
  <LanguageApply><text lang="en">Apply</text><text lang="fr">Appliquer</text></LanguageApply>
  <LanguageCantApply><text lang="en">Not here</text><text lang="chs">chs: not here</text>
    <text lang="fr">Pas ici</text></LanguageCantApply>
</options></menu></g>)";
} // namespace

class LanguageSelectorTest : public RecordsTest
{
protected:
    XpathHelper xpath = XpathHelper::FromText(document, "test");
    LanguageSelector picker;
};

TEST_F(LanguageSelectorTest, StartsAtTheCurrentLanguageAndWrapsAround)
{
    XpathHelper::SetLanguage("fr");
    picker.SetReader(&xpath);
    LogCapture log;
    picker.Start();
    EXPECT_TRUE(log.Contains(LogLevel::Message, "CURRENT_LANG: fr"));
    EXPECT_EQ(picker.currentLangIndex, 3);
    EXPECT_EQ(picker.languageCurrentLabel.text, "Français");
    // The document has a French text for this label as well, so "Apply" shows that the current
    // language is not used here, unlike for the note checked next.
    EXPECT_EQ(picker.languageApplyLabel.text, "Apply") << "always in English";
    EXPECT_EQ(picker.languageCantApply.text, "Pas ici");

    XpathHelper::SetLanguage("en");
    picker.Start();
    // One step back from "en" lands on "chs" and one step forward returns, so the two are
    // neighbours across the ends of the language list.
    picker.Previous();
    EXPECT_EQ(picker.Language(), "chs");
    EXPECT_EQ(picker.languageCurrentLabel.text, "Chinese (CN)");
    EXPECT_EQ(picker.languageCantApply.text, "chs: not here") << "read in the language being picked";
    picker.Next();
    EXPECT_EQ(picker.Language(), "en");
}

TEST_F(LanguageSelectorTest, CannotApplyNoteShowsOnlyInALevel)
{
    picker.SetReader(&xpath);
    for (bool inLevel : {true, false})
    {
        // Start sets the visibility, so the callback is replaced first and Start runs again for
        // each case. Exactly one of the two labels is visible either way.
        picker.IsGameLevel = [inLevel] { return inLevel; };
        picker.Start();
        EXPECT_EQ(picker.languageCantApply.visible, inLevel);
        EXPECT_EQ(picker.languageApplyLabel.visible, !inLevel);
    }
}

TEST(FontLocalizerTest, ChineseUsesItsOwnFonts)
{
    std::vector<std::string> replaced;
    FontLocalizer fonts;
    fonts.ReplaceFont = [&](const std::string& reference, const std::string& path)
    { replaced.push_back(reference + "=" + path); };
    XpathHelper::SetLanguage("chs");
    LogCapture log;
    fonts.UpdateFonts();
    XpathHelper::SetLanguage("en");
    fonts.UpdateFonts();
    EXPECT_TRUE(log.Contains(LogLevel::Message, "Updating fonts: chs"));
    // Each update hands over Georgia, then Roboto. Chinese appends "_chs" to the path, and going
    // back to English must hand over the plain paths again, or the Chinese fonts would stay in
    // place.
    EXPECT_EQ(replaced, (std::vector<std::string>{"Georgia=Fonts/Georgia_chs", "Roboto=Fonts/Roboto_chs",
                                                  "Georgia=Fonts/Georgia", "Roboto=Fonts/Roboto"}));
}

TEST(FontReplacerTest, AlwaysInstallsTheHdVariants)
{
    std::vector<std::string> replaced;
    auto record = [&](const std::string& reference, const std::string& with)
    { replaced.push_back(reference + "=" + with); };
    FontReplacer fonts;
    fonts.referenceFonts = {"Georgia", "Roboto"};
    fonts.SDFonts = {"GeorgiaSD", "RobotoSD"};
    // One entry short of referenceFonts: Roboto has no partner at index 1, so it is skipped with a
    // warning and only the Georgia pair reaches the callback.
    fonts.HDFonts = {"GeorgiaHD"};
    fonts.ReplaceFont = record;
    LogCapture log;
    fonts.Start();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "FontReplacer has 1 HD fonts for 2 reference fonts"));
    AtlasReplacer atlas;
    atlas.ReferenceAtlas = "Atlas";
    atlas.SDAtlas = "AtlasSD";
    atlas.HDAtlas = "AtlasHD";
    atlas.ReplaceAtlas = record;
    atlas.Start();
    EXPECT_EQ(replaced, (std::vector<std::string>{"Georgia=GeorgiaHD", "Atlas=AtlasHD"}));
}

} // namespace qg::test
