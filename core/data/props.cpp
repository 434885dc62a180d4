/*
 * Defines the language, colour, gold and attribute tables and the lookups over them. Lookups that
 * take a reader reset it first, so a position the caller held there is lost. Acts are numbered in
 * two ways: the game data's act elements count the first act as 1, while LEVEL_GetActByLevel
 * counts it as 0. The font suffix and the combo names depend on the language and control type at
 * the moment of the call.
 */
#include "core/data/props.h"

#include "core/data/xpath_helper.h"
#include "core/records/options.h"
#include "core/records/player_stats.h"
#include "engine/core/log.h"
#include "engine/platform/device_language.h"

namespace qg
{

namespace
{
// Channels run from 0 to 255 and are scaled to 0 to 1; alpha is fixed at 1.
constexpr Color rgb(int r, int g, int b)
{
    return {float(r) / 255.0f, float(g) / 255.0f, float(b) / 255.0f, 1.0f};
}

// The act element of a level id: 0 holds the tutorial and the legend, 1 to 4
// the four acts; -1 for ids outside 0 to 13.
int actElementOf(int levelNum)
{
    if (levelNum < 0 || levelNum > 13)
        return -1;
    if (levelNum <= 1)
        return 0;
    // Three levels to an act: level 7 gives (7 - 2) / 3 + 1 = 2, and level 13 gives 4.
    return (levelNum - 2) / 3 + 1;
}
} // namespace

// Shares its order with LANGUAGES_DESCR, as the picker reads both with one index. A language added
// or moved here must be added or moved there too.
const std::array<std::string, Props::LANGUAGE_COUNT> Props::LANGUAGES{"en", "de", "es", "fr", "it",
                                                                      "pt", "ru", "pl", "tr", "chs"};
const std::array<std::string, Props::LANGUAGE_COUNT> Props::LANGUAGES_DESCR{
    "English",   "Deutsch", "Español", "Français", "Italiano",
    "Português", "Russian", "Polski",  "Türkçe",   "Chinese (CN)"};

const Color Props::COLOR_GOLDPRICE = rgb(245, 207, 90);
const Color Props::COLOR_SKILLPOINTS = rgb(255, 0, 0);
// Lighter than pure red, so that it reads on the painted kit's dark faces.
const Color Props::COLOR_RED = rgb(255, 110, 90);
const Color Props::COLOR_BUTTON_UPGRADE = rgb(255, 73, 73);
const Color Props::COLOR_BUTTON_BUY = rgb(90, 167, 45);
const Color Props::COLOR_BASIC = {0.7f, 0.7f, 0.7f, 1.0f};
const Color Props::COLOR_NEXT_STAT = {0.4f, 0.4f, 0.4f, 1.0f};
const Color Props::COLOR_COPPER = rgb(221, 142, 91);
const Color Props::COLOR_SILVER = rgb(225, 255, 255);
const Color Props::COLOR_GOLD = rgb(235, 222, 146);
const Color Props::COLOR_EMBLEM_FIRE = rgb(255, 103, 0);
const Color Props::COLOR_EMBLEM_ICE = rgb(0, 210, 255);
const Color Props::COLOR_EMBLEM_VAMPIRE = rgb(88, 213, 76);

// Must stay sorted by rising value: GOLD_ICON_BY_AMOUNT searches from the end and takes the first
// value that fits.
const std::array<Props::GoldItem, 8> Props::GOLD_ITEMS{{{"gold_some", 0},
                                                        {"gold_pile", 40},
                                                        {"gold_many", 70},
                                                        {"gold_necklace", 500},
                                                        {"gold_jewelnecklace", 600},
                                                        {"gold_saphirring", 700},
                                                        {"gold_rubinring", 800},
                                                        {"gold_diamont", 1000}}};
const std::array<std::string, 3> Props::TRASH_ICONS{"pumpkin", "bones", "leather"};

const std::array<Props::CharacterAttributesProps, 4> Props::CHARACTER_ATTRIBUTES_PROPS{
    {{"damage", 5, 40}, {"health", 5, 40}, {"speed", 5, 40}, {"greed", 5, 40}}};

int Props::LanguageIndex(std::string_view code)
{
    for (int i = 0; i < LANGUAGE_COUNT; ++i)
        if (LANGUAGES[size_t(i)] == code)
            return i;
    return -1;
}

std::string Props::DEFAULT_LANG(std::string_view deviceLanguage)
{
    // Without an underscore find returns npos and substr keeps the whole string, so "zh_tw"
    // becomes "zh" and "de" stays "de".
    std::string_view base = deviceLanguage.substr(0, deviceLanguage.find('_'));
    if (base == "zh")
        return "chs";
    for (std::string_view code : {"fr", "de", "it", "pl", "pt", "ru", "es", "tr"})
        if (base == code)
            return std::string(code);
    return "en";
}

std::string Props::DEFAULT_LANG()
{
    return DEFAULT_LANG(DeviceLanguage());
}

std::string Props::LANG_ATLAS_SUFFIX()
{
    return LANG_ATLAS_SUFFIX(XpathHelper::Language());
}

std::string Props::LANG_ATLAS_SUFFIX(std::string_view language)
{
    return language == "chs" ? "_chs" : "";
}

std::string Props::label(XpathHelper& xpath, std::string_view path)
{
    // The label paths start at the root, so the reader has to be there before the lookup.
    xpath.Reset();
    return xpath.GetLang(path);
}

std::string Props::LABEL_NotYetDiscovered(XpathHelper& xpath)
{
    return label(xpath, "labels/notYetDiscovered");
}

std::string Props::LABEL_UnlocksAtLevel(XpathHelper& xpath)
{
    return label(xpath, "labels/availableAt");
}

std::string Props::LABEL_Requires(XpathHelper& xpath)
{
    return label(xpath, "labels/requires");
}

std::string Props::LABEL_Back(XpathHelper& xpath)
{
    return label(xpath, "labels/BackButton");
}

std::string Props::LABEL_Locked(XpathHelper& xpath)
{
    return label(xpath, "labels/locked");
}

std::string Props::LABEL_NotAvailable(XpathHelper& xpath)
{
    return label(xpath, "labels/notAvailable");
}

// Counts acts from 0: levels 2 to 4 give 0 and 11 to 13 give 3. Levels 14 and 15 share 4, and
// other ids, the tutorial and the legend among them, give -1.
int Props::LEVEL_GetActByLevel(int levelNum)
{
    if (levelNum < 2)
        return -1;
    if (levelNum <= 13)
        return (levelNum - 2) / 3;
    if (levelNum <= 15)
        return 4;
    return -1;
}

// Expects the act LEVEL_GetActByLevel gives for the level. Level 6 is in act 1, so its position is
// 6 - 3 - 2 = 1. For act -1 the id itself is the position, which suits levels 0 and 1.
int Props::LEVEL_GetLevelPosInAct(int actNum, int levelNum)
{
    if (actNum == -1)
        return levelNum;
    return levelNum - 3 * actNum - 2;
}

std::string Props::LEVEL_GetActName(int levelNum, XpathHelper& xpath)
{
    xpath.Reset();
    if (levelNum == LEVEL_RANDOM)
        return xpath.GetLang("leveldescriptions/Bonus/Random/name");
    // Negative ids count as act 0 here, so LEVEL_LEGENDFROMCHEST gets that act's name, while
    // LEVEL_GetLevelName answers "undefined" for it.
    int act = levelNum <= 1 ? 0 : actElementOf(levelNum);
    if (act < 0)
        return "undefined";
    return xpath.GetLang("leveldescriptions/Act" + std::to_string(act) + "/name");
}

std::string Props::LEVEL_GetLevelName(int levelNum, XpathHelper& xpath, const PlayerStats& stats)
{
    xpath.Reset();
    // The random level has no fixed name: its text is looked up with the player's streak and
    // target passed along as values.
    if (levelNum == LEVEL_RANDOM)
        return xpath.GetLang("leveldescriptions/Bonus/Random/loadingscreenDescription", stats.RandomStreak(),
                             stats.StreakTarget());
    int act = actElementOf(levelNum);
    if (act < 0)
        return "undefined";
    xpath.GoToNext({"leveldescriptions", "Act" + std::to_string(act)});
    // Act 0 holds ids 0 and 1 at their own positions. In the other acts the position restarts
    // every three levels: level 9 gives (9 - 2) % 3 = 1, the second level element of Act3.
    int position = act == 0 ? levelNum : (levelNum - 2) % 3;
    std::vector<XpathHelper> levels = xpath.SelectChildren("level");
    // Game data with too few level elements gives a logged error and an empty name instead of a
    // read past the end.
    if (position >= int(levels.size()))
    {
        LogError("Act" + std::to_string(act) + " has no level " + std::to_string(position) +
                 " in the game data");
        return {};
    }
    return levels[size_t(position)].GetLang("name");
}

std::string Props::GOLD_ICON_BY_AMOUNT(int amount)
{
    // The test comes before the decrement, so the unsigned index ends at 0 without wrapping. An
    // amount of 550 passes 1000, 800, 700 and 600 and stops at 500, "gold_necklace".
    for (size_t i = GOLD_ITEMS.size(); i-- > 0;)
        if (GOLD_ITEMS[i].value <= amount)
            return GOLD_ITEMS[i].icon;
    // Only a negative amount gets here, since the first item's value is 0.
    return GOLD_ITEMS[0].icon;
}

// Like the other combo lookups, reads the control type on each call, so a stored result goes stale
// once that setting changes.
std::vector<std::string> Props::COMBO_ATTACK()
{
    return {"attack_" + Options::ControlType()};
}

std::vector<std::string> Props::COMBO_DASH()
{
    return {"dash_" + Options::ControlType()};
}

std::vector<std::string> Props::COMBO_HEAVYATTACK()
{
    return {"attack_" + Options::ControlType()};
}

std::vector<std::string> Props::COMBO_JUMPATTACK()
{
    return {"dash_" + Options::ControlType(), "dash_" + Options::ControlType()};
}

std::vector<std::string> Props::COMBO_UPPERCUT()
{
    return {"attack_" + Options::ControlType(), "dash_" + Options::ControlType()};
}

std::vector<std::string> Props::COMBO_CIRCLEATTACK()
{
    return {"attack_" + Options::ControlType(), "attack_" + Options::ControlType(),
            "dash_" + Options::ControlType()};
}

std::vector<std::string> Props::COMBO_SKILL()
{
    return {"ultimate_" + Options::ControlType()};
}

} // namespace qg
