/*
 * Holds the achievements as a constant table and turns each row into an Achievement with a single
 * condition. The condition's counter comes from the manager, which creates it at 0 when the name
 * is new. Rows that name the same counter therefore share it: at 600 FOOTSTEPS, WANDERER (500) is
 * reached and ADVENTURER (50000) is not.
 */
#include "progression/achievements/achievement_config.h"

#include "progression/achievements/achievement_manager.h"

namespace qg
{

void AchievementConfig::InitializeAchievements(AchievementManager& manager)
{
    using P = AchievementProperty;
    using T = Achievement::Type;
    struct Entry
    {
        const char* id;
        T type;
        const char* counter;
        const char* comparison;
        int value;
    };
    // Row order is part of the save format, because saved achievements are matched by position and
    // not by id. New rows belong at the end; one inserted at the top would take over the flag
    // saved for TRUE_DWARF.
    static constexpr Entry TABLE[] = {
        {"TRUE_DWARF", T::DEFAULT, P::TRUE_DWARF, "==", 1},
        {"CHAPTERI", T::DEFAULT, P::BOSS_ACTI, ">=", 1},
        {"CHAPTERII", T::DEFAULT, P::BOSS_ACTII, ">=", 1},
        {"CHAPTERIII", T::DEFAULT, P::BOSS_ACTIII, ">=", 1},
        {"CHAPTERIV", T::DEFAULT, P::BOSS_ACTIV, ">=", 1},
        {"WANDERER", T::INCREMENTAL, P::FOOTSTEPS, ">=", 500},
        {"ADVENTURER", T::INCREMENTAL, P::FOOTSTEPS, ">=", 50000},
        {"FIGHTER", T::INCREMENTAL, P::ENEMIES_KILLED, ">=", 100},
        {"WARRIOR", T::INCREMENTAL, P::ENEMIES_KILLED, ">=", 5000},
        {"BANDIT", T::INCREMENTAL, P::GOLD_EARNED, ">=", 1000},
        {"RAIDER", T::INCREMENTAL, P::GOLD_EARNED, ">=", 100000},
        {"DRUNKARD", T::INCREMENTAL, P::DESTROYED_BARRELS, ">=", 100},
        {"LUMBERJACK", T::INCREMENTAL, P::DESTROYED_WOOD, ">=", 50},
        {"STONECUTTER", T::INCREMENTAL, P::DESRTOYED_STONES, ">=", 50},
        {"MADPOTTER", T::INCREMENTAL, P::DESTROYED_VASES, ">=", 100},
        {"GOURMET", T::DEFAULT, P::CHEST_PUMPKIN, ">=", 1},
        {"BLACKSMITH", T::DEFAULT, P::WEAPON_MAXED, ">=", 1},
        {"MAGE", T::DEFAULT, P::SKILLS_LEARNED, ">=", 6},
        {"RONIN", T::DEFAULT, P::ATTRIBUTE_MAXED, ">=", 1},
        {"NOBLEMAN", T::DEFAULT, P::GOLD_POSSESSED, ">=", 10000},
        {"KING", T::DEFAULT, P::CEPTER_EQUIPED, ">=", 1},
        {"COMBO50", T::DEFAULT, P::COMBO_COUNT, ">=", 50},
        {"COMBO100", T::DEFAULT, P::COMBO_COUNT, ">=", 100},
        {"COMBO150", T::DEFAULT, P::COMBO_COUNT, ">=", 150},
    };
    // Property must return a counter whose address stays fixed, as the condition stores a pointer
    // to it.
    for (const Entry& e : TABLE)
        manager.AddAchievement(Achievement(
            e.id, e.type, {AchievementCondition(manager.Property(e.counter), e.comparison, e.value)}));
}

} // namespace qg
