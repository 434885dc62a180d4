#include "records_fixture.h"

#include "core/data/font_localizer.h"
#include "core/data/font_replacer.h"
#include "engine/core/log.h"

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
    fonts.UpdateFonts();
    EXPECT_TRUE(log.Contains(LogLevel::Message, "Updating fonts: chs"));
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
