/*
 * Checks the game's fixed tables and the texts looked up through them: acts, level names, gold
 * icons, languages, combo icons and colours. Most tests walk a table of inputs and expected
 * results that includes the borders and values outside the range. Text lookups go through an
 * XpathHelper, either the one in Records, a short document written in the test, or the shipped
 * game data. The helper has a current position and the language is static, so tests that query
 * repeatedly have to reset the one and set the other.
 */
#include "records_fixture.h"

#include "core/data/props.h"
#include "engine/core/log.h"
#include "engine/platform/device_language.h"

#include <pugixml.hpp>

namespace qg::test
{

class PropsTest : public RecordsTest
{
protected:
    TempFolder temp;
    Records records{temp.path};
    // Refers into records, so it must be declared after it.
    XpathHelper& xpath = records.xpath;
};

TEST_F(PropsTest, ActOfALevel)
{
    // Levels 2 to 15 follow (level - 2) / 3 in whole numbers: level 7 gives 5 / 3 = 1 and level 14
    // gives 4. The formula alone would put level 1 in act 0 and level 16 in act 4, so both ends
    // need their own check to give -1.
    const std::pair<int, int> cases[] = {{-1, -1}, {0, -1}, {1, -1}, {2, 0},  {4, 0},  {5, 1},  {7, 1},
                                         {8, 2},   {10, 2}, {11, 3}, {13, 3}, {14, 4}, {15, 4}, {16, -1}};
    for (auto [level, act] : cases)
        EXPECT_EQ(Props::LEVEL_GetActByLevel(level), act) << level;
}

TEST_F(PropsTest, LevelAndActNames)
{
    EXPECT_EQ(Props::LEVEL_GetLevelName(0, xpath, *records.playerStats), "The Tutorial");
    EXPECT_EQ(Props::LEVEL_GetLevelName(1, xpath, *records.playerStats), "The Legend");
    EXPECT_EQ(Props::LEVEL_GetLevelName(2, xpath, *records.playerStats), "Dusty Paths");
    EXPECT_EQ(Props::LEVEL_GetLevelName(13, xpath, *records.playerStats), "The Lich");
    // Level 14 has no name of its own and gives the same "undefined" as numbers outside the range.
    EXPECT_EQ(Props::LEVEL_GetLevelName(14, xpath, *records.playerStats), "undefined");
    EXPECT_EQ(Props::LEVEL_GetLevelName(-1, xpath, *records.playerStats), "undefined");
    EXPECT_EQ(Props::LEVEL_GetLevelName(99, xpath, *records.playerStats), "undefined");
    // The random level's text is filled from the statistics: slot 15 of the win counts is the 2
    // and streakTarget is the 4.
    records.playerStats->winsPerLevel[15] = 2;
    records.playerStats->streakTarget = 4;
    EXPECT_EQ(Props::LEVEL_GetLevelName(15, xpath, *records.playerStats),
              "A new path every time. Streak 2 of 4.");

    // The argument is a level, not an act. Level 4 belongs to act 0 by LEVEL_GetActByLevel but is
    // named "Act I", because the data counts the prologue as Act0. Level 14 has no act name
    // although it has an act number.
    EXPECT_EQ(Props::LEVEL_GetActName(0, xpath), "Prologue");
    EXPECT_EQ(Props::LEVEL_GetActName(4, xpath), "Act I: The Desert");
    EXPECT_EQ(Props::LEVEL_GetActName(11, xpath), "Act IV: The Ice World");
    EXPECT_EQ(Props::LEVEL_GetActName(15, xpath), "Bonus: The Endless Path");
    EXPECT_EQ(Props::LEVEL_GetActName(14, xpath), "undefined");
    EXPECT_EQ(Props::LABEL_Back(xpath), "Back");
    // The placeholder is returned unfilled, so the caller has to put the level in.
    EXPECT_EQ(Props::LABEL_UnlocksAtLevel(xpath), "Available at level {0}");
}

TEST_F(PropsTest, ShortLevelListsInTheGameDataAreNotReadPastTheirEnd)
{
    // Act4 holds a single level here. Level 11 is its first, at index 0, and is found. Level 13
    // would be index 2, so the lookup returns an empty text and logs an error, which differs from
    // the "undefined" given for a number that is no level.
    XpathHelper shortData = XpathHelper::FromText(
        "<g><leveldescriptions><Act4><name><text lang='en'>Ice</text></name>"
        "<level><name><text lang='en'>Icy Abyss</text></name></level></Act4></leveldescriptions></g>",
        "short");
    LogCapture log;
    EXPECT_EQ(Props::LEVEL_GetLevelName(11, shortData, *records.playerStats), "Icy Abyss");
    EXPECT_EQ(Props::LEVEL_GetLevelName(13, shortData, *records.playerStats), "");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Act4 has no level 2"));
}

TEST_F(PropsTest, GoldIconByAmount)
{
    // Each limit belongs to the higher icon: 39 is still "gold_some" and 40 is already
    // "gold_pile". Negative amounts take the lowest icon and amounts above 1000 keep the highest.
    const std::pair<int, const char*> cases[] = {
        {-5, "gold_some"},      {0, "gold_some"},      {39, "gold_some"},      {40, "gold_pile"},
        {69, "gold_pile"},      {70, "gold_many"},     {500, "gold_necklace"}, {999, "gold_rubinring"},
        {1000, "gold_diamont"}, {5000, "gold_diamont"}};
    for (auto [amount, icon] : cases)
        EXPECT_EQ(Props::GOLD_ICON_BY_AMOUNT(amount), icon) << amount;
}

TEST_F(PropsTest, DefaultLanguageOfTheDevice)
{
    // Only the language part of a locale counts; territory, character set and modifier are
    // dropped, so zh_TW and zh_CN both give "chs". Japanese and the plain "C" locale fall back to
    // "en".
    const std::pair<const char*, const char*> cases[] = {
        {"ja_JP.UTF-8", "en"}, {"zh_TW.UTF-8", "chs"}, {"zh_CN", "chs"}, {"de_AT.UTF-8", "de"},
        {"pt_BR", "pt"},       {"ru_RU.KOI8-R", "ru"}, {"C", "en"},      {"tr_TR@euro", "tr"}};
    for (auto [locale, code] : cases)
        EXPECT_EQ(Props::DEFAULT_LANG(LanguageFromLocale(locale)), code) << locale;
}

TEST_F(PropsTest, AtlasSuffixOnlyForChinese)
{
    for (const std::string& code : Props::LANGUAGES)
    {
        XpathHelper::SetLanguage(code);
        // LANG_ATLAS_SUFFIX takes no argument and reads the static language, which is why it is
        // set anew for each code.
        EXPECT_EQ(Props::LANG_ATLAS_SUFFIX(), code == "chs" ? "_chs" : "") << code;
    }
}

TEST_F(PropsTest, ComboIconNames)
{
    using V = std::vector<std::string>;
    EXPECT_EQ(Props::COMBO_HEAVYATTACK(), V{"attack_mobile"});
    // The outer parentheses are needed: the preprocessor does not treat braces as grouping, so the
    // comma inside them would split the macro's arguments.
    EXPECT_EQ(Props::COMBO_JUMPATTACK(), (V{"dash_mobile", "dash_mobile"}));
    EXPECT_EQ(Props::COMBO_CIRCLEATTACK(), (V{"attack_mobile", "attack_mobile", "dash_mobile"}));
    EXPECT_EQ(Props::COMBO_SKILL(), V{"ultimate_mobile"});
}

TEST_F(PropsTest, ColoursAreEightBitChannels)
{
    // 245 / 255 is 0.9607843 and 76 / 255 is 0.2980392. COLOR_BASIC is no such step, as 0.7 * 255
    // is 178.5, so it is compared with its plain decimal values.
    EXPECT_FLOAT_EQ(Props::COLOR_GOLDPRICE.r, 0.9607843f);
    EXPECT_FLOAT_EQ(Props::COLOR_EMBLEM_VAMPIRE.b, 0.2980392f);
    EXPECT_EQ(Props::COLOR_BASIC, (Color{0.7f, 0.7f, 0.7f, 1.0f}));
}

// Every element path the game asks of the shipped game data holds a text in
// each of the ten languages, and the attribute list matches the Props rows.
TEST_F(PropsTest, ShippedGameDataHoldsEveryQueriedPath)
{
    XpathHelper data = ShippedGameData();
    // Stops the test here if the data did not load, since each query below would fail for that one
    // reason.
    ASSERT_TRUE(data.HasDocument());
    std::vector<std::string> paths = {"labels/notYetDiscovered",
                                      "labels/availableAt",
                                      "labels/requires",
                                      "labels/BackButton",
                                      "labels/locked",
                                      "labels/notAvailable",
                                      "menu/options/LanguageApply",
                                      "menu/options/LanguageCantApply",
                                      "leveldescriptions/Bonus/Random/name",
                                      "leveldescriptions/Bonus/Random/loadingscreenDescription"};
    for (int act = 0; act <= 4; ++act)
        paths.push_back("leveldescriptions/Act" + std::to_string(act) + "/name");
    for (const std::string& code : Props::LANGUAGES)
    {
        XpathHelper::SetLanguage(code);
        for (const std::string& path : paths)
        {
            // The paths are given from the top of the data, so the position is put back before
            // each query.
            data.Reset();
            EXPECT_TRUE(data.Has(path)) << path << " in " << code;
        }
        // A fresh capture for each language, so an error is reported with the code that caused it.
        // It also catches a missing level, which is logged as an error.
        LogCapture log;
        for (int level = 0; level <= 13; ++level)
            EXPECT_NE(Props::LEVEL_GetLevelName(level, data, *records.playerStats), "")
                << level << " " << code;
        EXPECT_EQ(log.Count(LogLevel::Error), 0) << code;
    }
    // The loop leaves the last language of the list set, and the attribute names below are
    // compared in English.
    XpathHelper::SetLanguage("en");
    data.Reset();
    data.GoToNext({"characterAttributes"});
    std::vector<XpathHelper> attributes = data.SelectChildren("attribute");
    // The loop below runs over the attributes and indexes names with the same counter, so a new
    // attribute row needs a new entry in names as well.
    ASSERT_EQ(attributes.size(), Props::CHARACTER_ATTRIBUTES_PROPS.size());
    const char* names[] = {"Damage", "Health", "Speed", "Greed"};
    for (size_t i = 0; i < attributes.size(); ++i)
        EXPECT_EQ(attributes[i].GetLang("name"), names[i]);
    data.Reset();
    data.GoToNext({"leveldescriptions", "Act0"});
    // Two levels in Act0 and three in each of Act1 to Act4 make 14, which matches levels 0 to 13
    // queried above.
    EXPECT_EQ(data.SelectChildren("level").size(), 2u);
    for (int act = 1; act <= 4; ++act)
    {
        // GoToNext moves on from the current position, so without the reset the second act would
        // be looked for inside the first.
        data.Reset();
        data.GoToNext({"leveldescriptions", "Act" + std::to_string(act)});
        EXPECT_EQ(data.SelectChildren("level").size(), 3u) << act;
    }
}

} // namespace qg::test
