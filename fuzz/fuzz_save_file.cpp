// The save file as the game loads it: every core record registered, the
// input written as the file and read back.

#include "core/data/xpath_helper.h"
#include "core/records/character_stats_manager.h"
#include "core/records/options.h"
#include "core/records/player_stats.h"
#include "core/records/save_game.h"
#include "core/records/statistic.h"
#include "engine/core/log.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

namespace
{
// A file that cannot be opened gives an empty string, not an error.
std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qg;
    // Static, so the game data is read from disk once per process and not for every input.
    static const std::string gameData = readFile(std::string(QG_SOURCE_DATA) + "/gamesettings.xml");
    // The process id keeps fuzzers running in parallel out of each other's folder.
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("qg-fuzz-save-" + std::to_string(::getpid()));
    // Removes what the previous input left behind, so that each run depends on its own bytes.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    {
        // The inner block closes the stream, which flushes the file before Load reads it.
        std::ofstream out(folder / SaveGame::FILE_NAME, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    }
    LogCapture quiet;
    XpathHelper xpath = XpathHelper::FromText(gameData, "gamesettings");
    SaveGame saveGame;
    saveGame.SetFolder(folder);
    Options options(saveGame);
    PlayerStats playerStats(saveGame);
    CharacterStatsManager characterStats(saveGame, xpath, playerStats);
    Statistic statistic;
    // The records above receive saveGame in their constructors; this one is added by hand, and
    // before Load so that it is registered when the file is read.
    saveGame.AddToSaves(statistic);
    saveGame.Load();
    // What was read must write out again.
    (void)saveGame.ToText();
    return 0;
}
