#pragma once

#include "engine/core/color.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace qg
{

class PlayerStats;
class XpathHelper;

// The game's fixed values: build switches, level ids, languages, the tables
// that open levels, medal thresholds, colours, gold values and icons,
// attribute caps, and the small lookups that turn a level id into its act
// and its localised names. The lookups move the given game data reader.
class Props
{
public:
    // Build switches and base values.
    static constexpr bool ALLOW_EASY_DEV_CHEATS = false;
    static constexpr bool ALLOW_REVIEW_MODE = true;
    static constexpr float SAVEGAME_VERSION = 3.0f;
    static constexpr bool SAVEGAME_ENCRYPTION = false;
    static constexpr bool SKILLS_USE_MANA_FOR_LIFETIME = false;
    static constexpr float PLAYER_DAMAGE = 50.0f;
    static constexpr float PLAYER_HEALTH = 500.0f;
    static constexpr int DEFAULT_SKILL_POINTS = 40;
    static constexpr int NEWGAMEPLUS_SKILL_POINTS = 40;

    // Level ids.
    static constexpr int LEVEL_LEGENDFROMCHEST = -1;
    static constexpr int LEVEL_TUTORIAL = 0;
    static constexpr int LEVEL_LEGEND = 1;
    static constexpr int LEVEL_ACT1_LEVEL1 = 2;
    static constexpr int LEVEL_ACT1_BOSS = 4;
    static constexpr int LEVEL_ACT2_BOSS = 7;
    static constexpr int LEVEL_ACT3_BOSS = 10;
    static constexpr int LEVEL_ACT4_ICYABYSS = 11;
    static constexpr int LEVEL_ACT4_BOSS = 13;
    static constexpr int LEVEL_PLUSMODE = 14;
    static constexpr int LEVEL_RANDOM = 15;
    static constexpr int LEVELRUNES_MAX() { return 36; }

    // Languages, in the order the language picker cycles through.
    static constexpr int LANGUAGE_COUNT = 10;
    static const std::array<std::string, LANGUAGE_COUNT> LANGUAGES;
    static const std::array<std::string, LANGUAGE_COUNT> LANGUAGES_DESCR;
    // Index of a code in LANGUAGES, -1 when it is none of them.
    static int LanguageIndex(std::string_view code);

    // By level id 0 to 13.
    static constexpr std::array<int, 14> LEVELWINS{1, 0, 3, 3, 1, 3, 3, 1, 3, 3, 1, 3, 3, 1};
    static constexpr std::array<int, 14> LEVELRUNES_NEEDED{0, 1, 0, 0, 6, 0, 0, 12, 0, 0, 22, 0, 0, 35};
    static constexpr std::array<int, 14> LEVELPROGRESS_NEEDED{0,  0,  1,  4,  7,  7,  10,
                                                              13, 13, 16, 19, 19, 22, 25};

    // Medal thresholds of the level statistic.
    static constexpr std::array<int, 3> SCORE_ENEMIES{50, 70, 90};
    static constexpr std::array<int, 3> SCORE_HITCHAIN{10, 20, 30};
    static constexpr std::array<int, 3> SCORE_TIME{6, 5, 4};
    static constexpr std::array<int, 3> SCORE_RUNES{3, 7, 9};

    // Colours (opaque).
    static const Color COLOR_GOLDPRICE;
    static const Color COLOR_SKILLPOINTS;
    static const Color COLOR_RED;
    static const Color COLOR_BUTTON_UPGRADE;
    static const Color COLOR_BUTTON_BUY;
    static const Color COLOR_BASIC;
    static const Color COLOR_NEXT_STAT;
    static const Color COLOR_COPPER;
    static const Color COLOR_SILVER;
    static const Color COLOR_GOLD;
    static const Color COLOR_EMBLEM_FIRE;
    static const Color COLOR_EMBLEM_ICE;
    static const Color COLOR_EMBLEM_VAMPIRE;

    // Gold.
    static constexpr float GOLD_AVERAGE = 50.0f;
    static constexpr int GOLD_MINPRECIOUS = 500;
    static constexpr float GOLD_MAXPRECIOUS = 1000.0f;
    struct GoldItem
    {
        std::string icon;
        int value = 0; // the least amount shown with the icon
    };
    static const std::array<GoldItem, 8> GOLD_ITEMS;
    static const std::array<std::string, 3> TRASH_ICONS;

    // Character attributes.
    static constexpr int SKILL_POINTS_PER_LEVEL = 2;
    struct CharacterAttributesProps
    {
        std::string id;
        int baseValue = 0;
        int maxValue = 0;
    };
    static const std::array<CharacterAttributesProps, 4> CHARACTER_ATTRIBUTES_PROPS;
    static constexpr float ATTRIBUTES_MAX_DAMAGE = 30.0f;
    static constexpr float ATTRIBUTES_MAX_HEALTH = 350.0f;
    static constexpr float ATTRIBUTES_MAX_CRIT = 0.2f;
    static constexpr float ATTRIBUTES_MAX_ITEM_CHANCE = 1.0f;
    static constexpr float ATTRIBUTES_MAX_GOLD_DROP_CHANCE = 0.5f;
    static constexpr float ATTRIBUTES_MAX_SPEED = 0.4f;

    // Record types of the forge tables.
    struct WeaponAttrProps
    {
        std::string attribute_name;
        int attribute_value = 0;
    };
    struct WeaponProps
    {
        std::string id;
        int price = 0;
        std::vector<int> damage;
        std::vector<int> upgradeprice;
        std::string model;
        int requiredLevel = 0;
        std::vector<WeaponAttrProps> attribute_props;
    };
    struct SkillReq
    {
        std::string id;
        int minRank = 0;
    };
    struct SkillEffectProps
    {
        std::string id;
        std::vector<int> price;
        bool discovered = false;
        bool unlocked = false;
        std::vector<SkillReq> reqSkills;
        bool matchAll = false;
        int maxUpgradeLevel = 3;
        std::vector<int> ranks{1, 2, 3};
        float manaCost = 0.0f;
        bool doesCostManaOverTime = false;
    };
    struct SetItemProps
    {
        bool upgradable = false;
        std::string geartype;
        std::string upgrade;
        std::vector<float> values;
        std::vector<int> prices;

        SetItemProps(std::string geartype, std::string upgrade, std::vector<float> values,
                     std::vector<int> prices)
            : upgradable(true), geartype(std::move(geartype)), upgrade(std::move(upgrade)),
              values(std::move(values)), prices(std::move(prices))
        {
        }
        // A fixed item.
        SetItemProps() : geartype("weapon"), upgrade("damage"), values(4, 0.0f), prices(4, 0) {}
    };
    struct SetCollectionProps
    {
        std::string id;
        std::vector<SetItemProps> itemProps;
        int minLevel = 0;
        int minSkills = 0;
        bool gameComplete = false;
    };

    // Forge tables, by row in the order of the game data's entries.
    static const std::array<WeaponProps, 14> WEAPON_PROPS;
    static const std::array<SkillEffectProps, 9> SKILL_PROPS;
    static const std::array<std::string, 4> SKILL_RANKS;

    // Spells and emblem powers: durations in seconds, ranges in world units.
    static constexpr float SKILL_BASE_DURATION = 20.0f;
    static constexpr float SPELL_MAX_MANA_SAVINGS_THROUGH_UPGRADE = 0.5f;
    static constexpr float SPELL_BUFF_DURATION = 20.0f;
    static constexpr float SPELL_BUFF_DURATION_THROUGH_UPGRADES = 0.4f;
    static constexpr float SPELL_GENERIC_COOLDOWN = 1.5f;
    static constexpr float SKILL_FIRE_WALL_DAMAGE = 100.0f;
    static constexpr float SKILL_FIRE_WALL_LIFETIME = 1.5f;
    static constexpr float SKILL_FIRE_WALL_FIRE_LIFETIME = 3.0f;
    static constexpr float SKILL_FIRE_INFERNO_DAMAGE = 300.0f;
    static constexpr float SKILL_ICE_STRIKE_RANGE = 4.0f;
    static constexpr float SKILL_ICE_FREEZETIME = 4.0f;
    static constexpr float SKILL_VENOM_BITE_INFECT_TIME = 6.0f;
    static constexpr float SKILL_VENOM_BITE_SLOWNESS = 0.3f;
    static constexpr float SKILL_VAMPIRE_LIFEDRAIN = 0.3f;
    static constexpr float SKILL_VAMPIRE_INFECT_TIME = 6.0f;
    static constexpr float SKILL_VAMPIRE_EXECUTIONRANGE = 16.0f;
    static constexpr float SKILL_VAMPIRE_BREATH_COUNT = 1.0f;

    // Looked up by id.
    static const std::array<SetCollectionProps, 5> SET_COLLECTION_PROPS;
    // By set position; their pieces are empty.
    static const std::array<SetCollectionProps, 5> SET_REQUIREMENTS;

    // Gold shop.
    static constexpr int SHOP_PRICE_FORGEPOINTS = 300;
    static constexpr int SHOP_PRICE_SKILLPOINTS = 500;
    static constexpr int SHOP_PRICE_KEY = 1000;
    static constexpr int SHOP_PRICE_HEALTHPOTION = 200;
    static constexpr int SHOP_PRICE_DAMAGEBOOST = 100;
    static constexpr int SHOP_PRICE_LIFEBOOST = 100;
    static constexpr float SHOP_DAMAGEBOOST = 0.15f;
    static constexpr float SHOP_LIFEBOOST = 0.15f;

    // Language code for a device language ("de", "zh_tw", as DeviceLanguage
    // gives them); "en" for any language the game has no texts in.
    static std::string DEFAULT_LANG(std::string_view deviceLanguage);
    static std::string DEFAULT_LANG();
    static std::string LANG_ATLAS_SUFFIX();
    // The suffix of the fonts and atlas a language draws with.
    static std::string LANG_ATLAS_SUFFIX(std::string_view language);

    static std::string LABEL_NotYetDiscovered(XpathHelper& xpath);
    static std::string LABEL_UnlocksAtLevel(XpathHelper& xpath);
    static std::string LABEL_Requires(XpathHelper& xpath);
    static std::string LABEL_Back(XpathHelper& xpath);
    static std::string LABEL_Locked(XpathHelper& xpath);
    static std::string LABEL_NotAvailable(XpathHelper& xpath);

    static int LEVEL_GetActByLevel(int levelNum);
    static int LEVEL_GetLevelPosInAct(int actNum, int levelNum);
    static std::string LEVEL_GetLevelName(int levelNum, XpathHelper& xpath, const PlayerStats& stats);
    static std::string LEVEL_GetActName(int levelNum, XpathHelper& xpath);

    static std::string GOLD_ICON_BY_AMOUNT(int amount);

    static std::vector<std::string> COMBO_ATTACK();
    static std::vector<std::string> COMBO_DASH();
    static std::vector<std::string> COMBO_HEAVYATTACK();
    static std::vector<std::string> COMBO_JUMPATTACK();
    static std::vector<std::string> COMBO_UPPERCUT();
    static std::vector<std::string> COMBO_CIRCLEATTACK();
    static std::vector<std::string> COMBO_SKILL();

private:
    static std::string label(XpathHelper& xpath, std::string_view path);
};

} // namespace qg
