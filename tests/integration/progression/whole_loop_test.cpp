#include "core/records/player_stats.h"
#include "core/records/save_game.h"
#include "game/game.h"
#include "engine/ui/widgets/ui_label.h"
#include "engine/ui/widgets/ui_sprite.h"
#include "progression/chest/chest_pick.h"
#include "progression/chest/chest_pick_item.h"
#include "progression/levelmenu/level_button.h"
#include "progression/levelmenu/level_menu.h"
#include "tests/support/booted_game.h"
#include "ui/display/notification_manager.h"
#include "ui/main_menu.h"
#include "ui/screens/statistic_screen.h"

#include <fstream>
#include <sstream>

namespace qg
{
namespace
{

class WholeLoopTest : public test::BootedGame
{
protected:
    void WaitFor(const std::string& scene) { RunUntilScene(scene, 900); }
};

// From the main menu through the level menu into a level, won by the
// chest's ending key, on through the chest pick and the statistic back to
// the level menu, where the next level is open; the save file holds it.
TEST_F(WholeLoopTest, AWonLevelOpensTheNextOneAndIsSaved)
{
    // A player with two wins of act I's first level, act I already opened.
    Boot();
    PlayerStats& stats = Main::PlayerStats();
    stats.firstStart = false;
    stats.unlockedLevel = 2;
    stats.winsPerLevel = {1, 1, 2};
    stats.runeFragments = 2; // past the first, which would tell the legend
    stats.actUnlocked[0] = true;
    Main::SaveGame().Save();
    // Read back from the file, with the developer keys that end levels.
    CommandLine options;
    options.devKeys = true;
    BootWith(options);
    RunUntilScene("MainMenu");
    ASSERT_EQ(Main::PlayerStats().winsPerLevel[2], 2);

    Tap(*Find<MainMenu>()->playButton);
    WaitFor("LevelMenu");
    LevelMenu* menu = Find<LevelMenu>();
    Frames(60); // scrolled to act I
    LevelButton* first = menu->act1Buttons[0].Get();
    ASSERT_EQ(first->levelId, 2);
    Tap(*first->Button());
    WaitFor("Game");
    for (int i = 0; i < 600 && !Game::IsRunning(); ++i)
        Frames(1);
    ASSERT_TRUE(Game::IsRunning());
    ASSERT_EQ(Game::LevelId(), 2);
    Frames(60);

    TapKey(Key::Num1); // the chest
    WaitFor("ChestPick");
    // Three cards that no key locks.
    ChestPick* pick = Find<ChestPick>();
    ASSERT_NE(pick, nullptr);
    // The screen goes once the chest is emptied: the loop holds a reference.
    Ref<ChestPick> live(pick);
    for (size_t i = 0; live && world->ActiveScene() == "ChestPick" && i < live->items.size(); ++i)
        if (!live->IsLocked(int(i)))
        {
            Tap(*live->items[i]->button);
            Frames(45);
        }
    WaitFor("Statistic");
    StatisticScreen* statistic = Find<StatisticScreen>();
    EXPECT_EQ(statistic->headline->Text(), "Victory");
    Frames(15);
    EXPECT_EQ(Find<NotificationManager>()->headline->Text(), "New level unlocked!\n[FFBB00]Desert Castle");
    Tap(*statistic->continueButton);
    WaitFor("LevelMenu");

    menu = Find<LevelMenu>();
    LevelButton* second = menu->act1Buttons[1].Get();
    EXPECT_TRUE(second->Button()->IsEnabled());
    EXPECT_EQ(second->Button()->Target()->spriteName, "buttonLong_normal");
    EXPECT_EQ(menu->preselectedLevel, 3);
    std::string save = SaveText();
    EXPECT_NE(save.find("unlockedLevel=\"3\""), std::string::npos) << save;
    EXPECT_NE(save.find("winsPerLevel=\"1,1,3,"), std::string::npos) << save;
}

} // namespace
} // namespace qg
