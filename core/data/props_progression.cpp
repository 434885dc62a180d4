/*
 * Fills the weapon, skill and armour set tables through small builders that take a row's columns
 * in a fixed order. The rows hold strings and vectors and are built during static initialisation,
 * so static initialisers in other source files must not rely on them being ready.
 */
#include "core/data/props.h"

// The forge's tables: weapons, emblem skills, armour sets.

namespace qg
{

namespace
{
Props::WeaponProps weapon(std::string id, int price, std::vector<int> damage, std::vector<int> upgradeprice,
                          std::string model, int requiredLevel,
                          std::vector<Props::WeaponAttrProps> attributes = {})
{
    // Filled by position, so the order must follow the fields of WeaponProps. Price and
    // requiredLevel are both int, and swapping them would still compile.
    return Props::WeaponProps{std::move(id),    price,         std::move(damage),    std::move(upgradeprice),
                              std::move(model), requiredLevel, std::move(attributes)};
}

Props::SkillEffectProps skill(std::string id, std::vector<int> price, float manaCost,
                              std::vector<Props::SkillReq> reqSkills = {}, bool unlocked = false)
{
    // Fields not set below keep their defaults: three upgrade levels, ranks 1 to 3, not
    // discovered, and no mana cost over time.
    Props::SkillEffectProps row;
    row.id = std::move(id);
    row.price = std::move(price);
    row.unlocked = unlocked;
    // Every row with requirements needs all of them.
    row.matchAll = !reqSkills.empty();
    // Moved only after matchAll has been worked out, because the moved-from vector can no longer
    // be relied on to show whether there were requirements.
    row.reqSkills = std::move(reqSkills);
    row.manaCost = manaCost;
    return row;
}

Props::SetCollectionProps set(std::string id, int minLevel, int minSkills = 0,
                              std::vector<Props::SetItemProps> itemProps = {})
{
    // The builder takes the pieces last so that rows can leave them out, while the struct has them
    // second; hence the changed order.
    return Props::SetCollectionProps{std::move(id), std::move(itemProps), minLevel, minSkills, false};
}
} // namespace

// In upgradable rows, damage has one entry more than upgradeprice: the hammer starts at 3, and
// steps costing 200, 300 and 400 lead to 4, 5 and 6. The last three rows have one damage value and
// no prices, so check the list sizes before indexing. The model can differ from the id, as
// "goldencepter" shows. A row removed without lowering the array size still compiles and leaves a
// blank row at the end.
const std::array<Props::WeaponProps, 14> Props::WEAPON_PROPS{
    weapon("hammer", 0, {3, 4, 5, 6}, {200, 300, 400}, "grimbard", 0),
    weapon("heavymace", 2000, {5, 6, 7, 8}, {300, 400, 500}, "heavymace", 3, {{"health", 5}}),
    weapon("bloodhammer", 2000, {5, 6, 7, 8}, {400, 500, 600}, "bloodhammer", 3, {{"speed", 5}}),
    weapon("bloodmace", 4000, {9, 11, 12, 13}, {500, 600, 700}, "bloodmace", 9,
           {{"damage", 10}, {"speed", -5}}),
    weapon("bloodaxe", 4000, {9, 11, 12, 13}, {600, 700, 800}, "bloodaxe", 9,
           {{"damage", 10}, {"health", -5}}),
    weapon("swiftaxe", 5000, {10, 13, 14, 15}, {600, 700, 800}, "swiftaxe", 12,
           {{"speed", 5}, {"damage", 5}}),
    weapon("goldenhammer", 6000, {14, 15, 16, 17}, {700, 800, 900}, "goldenhammer", 18,
           {{"speed", 15}, {"health", -10}}),
    weapon("heavyhammer", 7000, {15, 16, 17, 18}, {700, 800, 900}, "heavyhammer", 18,
           {{"health", 15}, {"speed", -10}}),
    weapon("goldenaxe", 8000, {15, 16, 17, 18}, {900, 1000, 1200}, "goldenaxe", 24, {{"greed", 20}}),
    // Its first upgrade is 100, not 1000.
    weapon("bonebreaker", 9000, {16, 17, 18, 19}, {100, 1200, 1400}, "bonebreaker", 30,
           {{"damage", 15}, {"speed", -5}}),
    weapon("warscythe", 9000, {16, 17, 18, 19}, {1000, 1200, 1400}, "warscythe", 30,
           {{"damage", 15}, {"health", -5}}),
    weapon("goldencepter", 10000, {10}, {}, "cepter", 30),
    weapon("kingsaxe", 20000, {20}, {}, "kingsaxe", 40, {{"health", 20}}),
    weapon("fish", 10000, {15}, {}, "fish", 30, {{"speed", 20}}),
};

// Each row has three prices, matching the default of three upgrade levels. A requirement pairs a
// skill id with its least rank, so "ice_strike" needs "ice_effect" at rank 2. Only "fire_effect"
// starts unlocked, and its first price is 0.
const std::array<Props::SkillEffectProps, 9> Props::SKILL_PROPS{
    skill("fire_effect", {0, 500, 1000}, 1.0f, {}, true),
    skill("fire_strike", {1000, 500, 750}, 0.5f),
    skill("fire_ultimate", {3000, 1000, 2000}, 1.0f, {{"fire_effect", 3}}),
    skill("ice_effect", {500, 300, 500}, 1.0f),
    skill("ice_strike", {1000, 500, 750}, 0.5f, {{"ice_effect", 2}}),
    skill("ice_ultimate", {3000, 1000, 2000}, 1.0f, {{"ice_effect", 3}}),
    skill("vampire_effect", {500, 300, 500}, 1.0f),
    skill("vampire_strike", {1000, 500, 750}, 1.0f, {{"vampire_effect", 2}}),
    skill("vampire_ultimate", {3000, 1000, 2000}, 0.5f, {{"vampire_effect", 3}}),
};

// The empty first entry lets a rank index the table directly: rank 2 gives "II".
const std::array<std::string, 4> Props::SKILL_RANKS{"", "I", "II", "III"};

// Only "grimbard" lists pieces; the other sets have an empty itemProps. Its two default-built
// pieces are not upgradable and keep the boots at index 4.
const std::array<Props::SetCollectionProps, 5> Props::SET_COLLECTION_PROPS{
    set("grimbard", 0, 0,
        {
            SetItemProps("weapon", "damage", {5, 10, 15, 20}, {100, 200, 300}),
            SetItemProps("armor", "armor", {10, 20, 30, 40}, {100, 200, 300}),
            SetItemProps(),
            SetItemProps(),
            SetItemProps("boots", "speed", {0.0f, 0.05f, 0.1f, 0.15f}, {100, 200, 300}),
        }),
    set("desert", 0),
    set("templer", 5),
    set("knight", 8),
    set("barbarian", 11),
};

// These limits differ from those in SET_COLLECTION_PROPS: "templer" has level 12 here and 5 there,
// so one table cannot stand in for the other.
const std::array<Props::SetCollectionProps, 5> Props::SET_REQUIREMENTS{
    set("grimbard", 0, 0), set("desert", 6, 2),     set("templer", 12, 0),
    set("knight", 18, 0),  set("barbarian", 24, 0),
};

} // namespace qg
