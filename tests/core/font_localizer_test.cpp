/*
 * Checks which font or atlas stands in for which reference, depending on the language. Most tests
 * put a lambda in the replace hook and compare the collected "reference=replacement" pairs; the
 * last one sets no hooks and looks at the toolkit's shared objects. The language is global state
 * of XpathHelper, so tests that switch to "chs" go back to "en" before they end.
 */
#include "records_fixture.h"

#include "core/data/font_localizer.h"
#include "core/data/font_replacer.h"
#include "engine/core/log.h"
#include "engine/ui/base/ui_atlas.h"
#include "engine/ui/base/ui_font.h"

namespace qg::test
{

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
    // The second update must undo the first: the plain paths are installed again, without the
    // suffix.
    fonts.UpdateFonts();
    EXPECT_TRUE(log.Contains(LogLevel::Message, "Updating fonts: chs"));
    EXPECT_EQ(replaced, (std::vector<std::string>{"Georgia=Fonts/Georgia_chs", "Roboto=Fonts/Roboto_chs",
                                                  "Georgia=Fonts/Georgia", "Roboto=Fonts/Roboto"}));
}

// The HD variants of the current language, and never an atlas for itself.
TEST(FontReplacerTest, AlwaysInstallsTheHdVariants)
{
    std::vector<std::string> replaced;
    auto record = [&](const std::string& reference, const std::string& with)
    { replaced.push_back(reference + "=" + with); };
    FontReplacer fonts;
    fonts.referenceFonts = {"Georgia", "Roboto"};
    fonts.SDFonts = {"GeorgiaSD", "RobotoSD"};
    // One entry short on purpose: Georgia is paired by its index, while Roboto has no partner and
    // is left alone after the warning.
    fonts.HDFonts = {"GeorgiaHD"};
    fonts.ReplaceFont = record;
    LogCapture log;
    fonts.Start();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "FontReplacer has 1 HD fonts for 2 reference fonts"));
    XpathHelper::SetLanguage("chs");
    // The same component started again under "chs" adds the suffix to the HD name, giving
    // GeorgiaHD_chs.
    fonts.Start();
    XpathHelper::SetLanguage("en");
    AtlasReplacer atlas;
    atlas.ReferenceAtlas = "Atlas";
    atlas.SDAtlas = "AtlasSD";
    atlas.HDAtlas = "AtlasHD";
    atlas.ReplaceAtlas = record;
    atlas.Start();
    AtlasReplacer itself;
    // Reference and replacement are the same name, so the hook must not be called and the list
    // ends with the first atlas.
    itself.ReferenceAtlas = itself.HDAtlas = "Atlas";
    itself.ReplaceAtlas = record;
    itself.Start();
    EXPECT_EQ(replaced,
              (std::vector<std::string>{"Georgia=GeorgiaHD", "Georgia=GeorgiaHD_chs", "Atlas=AtlasHD"}));
}

// Carried by a scene, the replacers act on the toolkit's shared fonts and
// atlases themselves.
TEST(FontReplacerTest, WithoutHooksTheToolkitsFontsAndAtlasesForward)
{
    auto reference = UiFont::Reference("Roboto");
    // The reference font is shared, so its earlier replacement is kept here and put back after the
    // check.
    auto before = reference->Replacement();
    FontReplacer fonts;
    fonts.referenceFonts = {"Fonts/Roboto"};
    fonts.HDFonts = {"Fonts/Georgia"};
    fonts.Start();
    EXPECT_EQ(reference->Replacement(), UiFont::Load("Fonts/Georgia"));
    reference->SetReplacement(before);

    auto screenAtlas = std::make_shared<UiAtlas>("ReplacerTestScreen");
    auto hdAtlas = std::make_shared<UiAtlas>("ReplacerTestScreenHD");
    // The replacer knows atlases only by name, so both have to be registered before it starts.
    UiAtlas::Register(screenAtlas);
    UiAtlas::Register(hdAtlas);
    AtlasReplacer atlas;
    atlas.ReferenceAtlas = "ReplacerTestScreen";
    atlas.HDAtlas = "ReplacerTestScreenHD";
    atlas.Start();
    EXPECT_EQ(screenAtlas->Replacement(), hdAtlas);
    // Pointed back, the HD atlas would forward to its own reference: refused.
    AtlasReplacer back;
    back.ReferenceAtlas = "ReplacerTestScreenHD";
    back.HDAtlas = "ReplacerTestScreen";
    back.Start();
    EXPECT_EQ(hdAtlas->Replacement(), nullptr);
}

} // namespace qg::test
