/*
 * Test support that lets the real record classes run against a throwaway folder. A test makes a
 * TempFolder and passes its path to Records, which loads the game data, points a SaveGame at the
 * folder and hooks the four records up to it. RecordsTest resets the screen size and the language
 * around each test, because both are static and outlive a Records object.
 */
#pragma once

#include "test_paths.h"
#include "core/records/character_stats_manager.h"
#include "core/records/options.h"
#include "core/records/player_stats.h"
#include "core/records/save_game.h"
#include "core/records/statistic.h"
#include "core/data/xpath_helper.h"
#include "engine/platform/screen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace qg::test
{

inline std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void WriteFile(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// The shipped game data.
inline XpathHelper ShippedGameData()
{
    return XpathHelper::FromText(ReadFile(std::string(QG_SOURCE_DATA) + "/gamesettings.xml"), "gamesettings");
}

// A fresh temporary folder, removed at the end of the test.
class TempFolder
{
public:
    TempFolder()
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        // Parameterised tests have a slash in their names, which would nest folders:
        // "Cases/DamagedSaveFile" becomes "Cases_DamagedSaveFile". The process id below keeps
        // parallel runs apart.
        for (char& c : name)
            if (c == '/')
                c = '_';
        path = std::filesystem::temp_directory_path() /
               ("qg-records-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

// The saved records of the core in registration order, as the start-up
// makes them.
struct Records
{
    explicit Records(const std::filesystem::path& folder) : xpath(ShippedGameData())
    {
        saveGame.SetFolder(folder);
        options = std::make_unique<Options>(saveGame);
        playerStats = std::make_unique<PlayerStats>(saveGame);
        characterStats = std::make_unique<CharacterStatsManager>(saveGame, xpath, *playerStats);
        saveGame.AddToSaves(statistic);
    }

    // Members are destroyed in reverse order, so the records go before the saveGame and xpath they
    // were built with. Keep those two first.
    SaveGame saveGame;
    XpathHelper xpath;
    std::unique_ptr<Options> options;
    std::unique_ptr<PlayerStats> playerStats;
    std::unique_ptr<CharacterStatsManager> characterStats;
    Statistic statistic;
};

// Puts the shared state the records read back to its start.
class RecordsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Screen::SetInfo(ScreenInfo{1280, 720, 0.0f});
        XpathHelper::SetLanguage("en");
    }
    void TearDown() override { XpathHelper::SetLanguage("en"); }
};

} // namespace qg::test
