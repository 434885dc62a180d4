// The game data (gamesettings) as the records read it.

#include "core/data/xpath_helper.h"
#include "core/records/character_stats_manager.h"
#include "core/records/player_stats.h"
#include "core/records/save_game.h"
#include "engine/core/log.h"

#include <cstdint>
#include <string_view>

// libFuzzer calls this once per input; the records are locals, so each input starts with new ones.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qg;
    LogCapture quiet;
    // The input has no terminating zero, so its size must travel with it.
    XpathHelper xpath =
        XpathHelper::FromText(std::string_view(reinterpret_cast<const char*>(data), size), "gamesettings");
    SaveGame saveGame;
    PlayerStats playerStats(saveGame);
    // Built from the three objects above, so it is declared after them and destroyed before them.
    CharacterStatsManager characterStats(saveGame, xpath, playerStats);
    xpath.GoToNext({"gamesettings", "shop"});
    (void)xpath.GetAttribute("id");
    (void)xpath.GetLangRoot("gamesettings/texts/text", 1, "x");
    return 0;
}
