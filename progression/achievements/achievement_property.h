/*
 * Holds a counter's name and value, and the strings by which the rest of the game refers to
 * counters. AchievementManager makes and owns the counters and finds them by name, while the
 * counter itself only knows how to write and read its own element.
 */
#pragma once

#include "core/records/writable.h"

#include <string>

namespace qg
{

// One named achievement counter.
class AchievementProperty : public Writable
{
public:
    // These strings are the names under which counters are found and saved. Changing one starts a
    // new counter at its next use and strands the value in existing saves. Several differ from
    // their constant, as this one does, so use the constant.
    static constexpr const char* ENEMIES_KILLED = "EnemiesDefeated";
    static constexpr const char* DESTRUCTABLES_DESTROYED = "objectsDestroyed";
    static constexpr const char* GOLD_EARNED = "GoldEarned";
    static constexpr const char* GOLD_POSSESSED = "GOLD_POSSESSED";
    static constexpr const char* SHRINES_FOUND = "shrinesFound";
    static constexpr const char* CHESTS_RAIDED = "chestsRaided";
    static constexpr const char* PLAYER_DEATHS = "playerDeaths";
    static constexpr const char* HITSTAKEN = "hitsTaken";
    static constexpr const char* FOOTSTEPS = "StepsTaken";
    static constexpr const char* WEAPON_MAXED = "WEAPON_MAXED";
    static constexpr const char* SKILLS_LEARNED = "SKILLS_LEARNED";
    static constexpr const char* ATTRIBUTE_MAXED = "ATTRIBUTE_MAXED";
    static constexpr const char* CEPTER_EQUIPED = "CEPTER_EQUIPED";
    static constexpr const char* BOSS_ACTI = "bossI";
    static constexpr const char* BOSS_ACTII = "bossII";
    static constexpr const char* BOSS_ACTIII = "bossIII";
    static constexpr const char* BOSS_ACTIV = "bossIV";
    static constexpr const char* SET_DESERT = "setDesert";
    static constexpr const char* SET_WOODS = "setWoods";
    static constexpr const char* SET_CAVES = "setCaves";
    static constexpr const char* SET_ICE = "setIce";
    static constexpr const char* DESTROYED_VASES = "VasesDestroyed";
    static constexpr const char* DESTROYED_WOOD = "WoodDestroyed";
    static constexpr const char* DESRTOYED_STONES = "StonesDestroyed";
    static constexpr const char* DESTROYED_BARRELS = "BarrelsDestroyed";
    // A trash card with the pumpkin icon adds to this counter through the literal string, so both
    // must stay equal.
    static constexpr const char* CHEST_PUMPKIN = "pumpkin";
    static constexpr const char* TRUE_DWARF = "trueDwarf";
    // Set back to 0 at each level start and each combo interruption, unlike the counters that only
    // add up.
    static constexpr const char* COMBO_COUNT = "comboCount";
    static constexpr const char* LEVEL_COMPLETED_TIME = "levelCompletedTime";
    static constexpr const char* STREAK = "streak";
    static constexpr const char* PLUS = "plus";
    static constexpr const char* TEST = "TEST";

    // Attribute names in the saved element, tied to the fields by savedAttributes.
    static constexpr const char* KEY_NAME = "name";
    static constexpr const char* KEY_VALUE = "value";
    static constexpr const char* KEY_TIMESTAMP = "timestamp";

    // time: real seconds since start-up when the counter was made; not saved.
    AchievementProperty(std::string name, int value, float time)
        : name(std::move(name)), value(value), time(time)
    {
    }

    void WriteToXml(SaveWriter& writer) override;
    // The name and value of the counter element at the reader, which it
    // steps past.
    void ReadFromXml(SaveReader& reader) override;
    std::string GetWritableType() const override { return "AchievementProperty"; }

    // The manager also indexes counters by this name, so renaming one in place leaves its index
    // entry under the old name.
    std::string name;
    int value;
    float time;

private:
    static const SavedAttributes<AchievementProperty>& savedAttributes();
};

} // namespace qg
