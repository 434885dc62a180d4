#pragma once

#include "core/data/xpath_helper.h"
#include "core/records/character_stats_manager.h"
#include "core/records/player_stats.h"
#include "core/records/save_game.h"
#include "core/records/save_reader.h"
#include "core/records/save_writer.h"
#include "core/records/statistic.h"
#include "core/records_fixture.h"
#include "engine/core/log.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/connect_progression.h"
#include "progression/sets/set_collection_manager.h"
#include "progression/shop/shop_manager.h"
#include "progression/skills/skill_manager.h"
#include "progression/upgrades/upgrade_manager.h"
#include "progression/weapons/weapon_manager.h"

#include <gtest/gtest.h>

#include <string>

namespace qg::test
{

// The game-wide records in the order the start-up makes them, joined as it
// joins them, over the shipped game data unless another is given.
struct Progression
{
    explicit Progression(XpathHelper data = ShippedGameData())
        : xpath(std::move(data)), playerStats(saveGame), upgrades(xpath), sets(saveGame, xpath, upgrades),
          characterStats(saveGame, xpath, playerStats), weapons(saveGame, xpath, characterStats),
          skills(saveGame, xpath), shop(xpath, playerStats), achievements(saveGame, playerStats)
    {
        saveGame.AddToSaves(statistic);
        ConnectProgression(playerStats, characterStats, upgrades, weapons, skills, achievements);
    }

    SaveGame saveGame;
    XpathHelper xpath;
    PlayerStats playerStats;
    UpgradeManager upgrades;
    SetCollectionManager sets;
    CharacterStatsManager characterStats;
    WeaponManager weapons;
    SkillManager skills;
    ShopManager shop;
    Statistic statistic;
    AchievementManager achievements;
};

// The record's element alone.
inline std::string RecordText(Writable& record)
{
    SaveWriter writer;
    record.WriteToXml(writer);
    return writer.ToText();
}

// Reads the record's element from the text as the save file does; false
// when the reading failed.
inline bool ReadRecord(Writable& record, const std::string& text)
{
    SaveReader reader;
    reader.Parse(text);
    if (!reader.IsStartElement(record.GetWritableType()) && !reader.ReadToFollowing(record.GetWritableType()))
        return false;
    try
    {
        record.ReadFromXml(reader);
        return true;
    }
    catch (const SaveReadError& e)
    {
        LogError(e.what());
        return false;
    }
}

// Replaces the first occurrence of a fragment of a saved text.
inline std::string Edit(std::string text, const std::string& from, const std::string& to)
{
    size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

class ProgressionTest : public RecordsTest
{
};

} // namespace qg::test
