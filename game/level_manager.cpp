/*
 * Carries out the end of a level: it updates the records, the difficulty and the achievements,
 * then starts a camera sequence whose finishing event changes the screen. Without a camera the
 * screen changes at once. The flags levelWon, chestOpened and bossDefeated are set on first use,
 * so a repeated win, chest or boss event is not counted twice. Per-level state comes from Game and
 * lasting state from Main.
 */
#include "game/level_manager.h"

#include "core/devtools/checkpoint_logger.h"
#include "core/records/player_stats.h"
#include "core/records/save_game.h"
#include "core/records/statistic.h"
#include "core/sound/sound_manager.h"
#include "game/game.h"
#include "game/main.h"
#include "game/screen_manager.h"
#include "enemies/chest_quest.h"
#include "enemies/enemy.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "levels/cutscenes/boss_outros.h"
#include "progression/achievements/achievement_manager.h"
#include "ui/ingame_gui.h"
#include "units/camera/gameplay_cam.h"
#include "units/combat/attackable.h"
#include "units/hero/player.h"
#include "units/parts/unit_manager.h"

namespace qg
{

namespace
{
// The camera's event gets this one handler, replacing any other.
void setSingleHandler(Event<>& event, void (*handler)())
{
    // The same camera event leads to different screens: a death sets GotoStatistic on
    // FinishedCutscene, a finished quest sets GotoStory. Without the clearing, an earlier handler
    // would run as well and ask for a second screen.
    event.Clear();
    event.Add(handler);
}

World* world()
{
    return World::Current();
}
} // namespace

LevelManager::LevelManager()
{
    // Main's accessors dereference the root without a test, so a level built without a root skips
    // the report.
    if (Main::Instance())
        Main::AchievementManager().Level_Start();
}

void LevelManager::LostGame()
{
    Statistic* stat = Game::Statistic();
    int levelId = Game::LevelId();
    if (stat)
    {
        // Marked as lost before the figures are added to the game-wide statistic, so Add works on
        // a lost level.
        stat->levelLost = true;
        Main::GlobalStatistic().Add(*stat, true);
    }
    // Boss levels leave the difficulty modifier alone, on a loss here and on a win in FinishGame.
    // The argument says whether the level was won.
    if (!Game::IsBossLevel())
        Main::PlayerStats().RebalanceDifficultyModifier(false);
    if (levelId == 15)
        Main::PlayerStats().LostStreak();
    // Saved after the statistic, the difficulty and the streak have changed, and before any change
    // of screen.
    Main::SaveGame().Save();
    if (levelId == 0)
        CheckpointLogger::OnDeathTutorial();
    CheckpointLogger::TrackTotalDeaths(Main::GlobalStatistic().totalDeaths);
    if (IngameGui* gui = Game::IngameGui())
        gui->ShowGameOverScreen();
    Main::SoundManager().TriggerEventPlayerDeath();
    if (GameplayCam* cam = Game::GameplayCam())
    {
        cam->CutsceneDeath();
        setSingleHandler(cam->FinishedCutscene, &GotoStatistic);
    }
    else
        GotoStatistic();
}

bool LevelManager::FinishGame()
{
    // A second win in one level (a quest completed twice) is not counted again.
    if (levelWon)
        return false;
    levelWon = true;
    // The level keeps running behind the closing sequence, so the hero is made invincible and
    // loses control; otherwise a death could still follow the win.
    if (qg::UnitManager* units = Game::UnitManager())
        if (Player* hero = units->Hero())
        {
            if (Attackable* life = units->HeroAttackable())
                life->SetInvincible(true);
            hero->SetControlEnabled(false);
        }
    if (IngameGui* gui = Game::IngameGui())
        gui->HideInterface();
    Main::SoundManager().TriggerEventSuccess();
    Statistic* stat = Game::Statistic();
    // SolveLevel reports whether this win opened a new level. The answer goes into the level's
    // statistic before that is added to the game-wide one.
    bool unlocked = Main::PlayerStats().SolveLevel(Game::LevelId());
    if (stat)
    {
        stat->unlockedNewLevel = unlocked;
        Main::GlobalStatistic().Add(*stat, true);
    }
    // Level 0 is the tutorial and has its own log entry. Other levels log whole seconds, cut
    // rather than rounded: 83.9 becomes 83. Without a statistic the time is 0.
    if (Game::LevelId() == 0)
        CheckpointLogger::OnFinishTutorial();
    else
        CheckpointLogger::OnFinishLevel(Game::LevelId(), stat ? int(stat->timeInSec) : 0);
    if (!Game::IsBossLevel())
        Main::PlayerStats().RebalanceDifficultyModifier(true);
    return true;
}

void LevelManager::OpenChest()
{
    if (chestOpened)
        return;
    chestOpened = true;
    // The result is ignored on purpose of the flow: a level already won through its quest still
    // plays the chest sequence, while its win is not counted again.
    FinishGame();
    // The time is taken first: the chest sequence may hand over to the next
    // screen at once and end the level with this manager.
    Statistic* stat = Game::Statistic();
    int seconds = stat ? int(stat->timeInSec) : 0;
    if (GameplayCam* cam = Game::GameplayCam())
    {
        // The handler is set before the sequence starts, because a sequence that finishes at once
        // would otherwise raise the event before GotoChestpick is in place.
        setSingleHandler(cam->FinishedChestSequence, &GotoChestpick);
        cam->PlayChestSequence();
    }
    else
        GotoChestpick();
    // Uses the local seconds and the root's achievements, and no member, since this manager may be
    // gone by now.
    Main::AchievementManager().Level_Completed(seconds);
}

void LevelManager::QuestComplete()
{
    // Here the result does matter: completing the quest of a level already won must not start
    // another story sequence.
    if (!FinishGame())
        return;
    if (GameplayCam* cam = Game::GameplayCam())
    {
        setSingleHandler(cam->FinishedCutscene, &GotoStory);
        cam->CutsceneBossStory();
    }
    else
        GotoStory();
}

void LevelManager::EnemyDied(EnemyRoot& enemy)
{
    // Ordinary enemies do not end a level. A mini boss must have isBoss set as well, or it is
    // turned away here before IsMiniBoss is asked.
    if (!enemy.isBoss)
        return;
    if (enemy.IsMiniBoss())
        defeatChestKeeper();
    else
        defeatEndBoss();
}

void LevelManager::defeatChestKeeper()
{
    // Uses the ChestQuest found in the current world. A level without one gets a warning and goes
    // on, as there is no chest to hand the victory to.
    ChestQuest* quest = world() ? world()->FindObjectOfType<ChestQuest>() : nullptr;
    if (!quest)
    {
        LogWarning("A chest keeper died, but the level has no chest quest");
        return;
    }
    quest->KeeperDefeated();
}

void LevelManager::DefeatActIVBoss()
{
    // Shares the bossDefeated flag with EnemyDied, so whichever report comes first counts the boss
    // and the other does nothing.
    defeatEndBoss();
}

void LevelManager::defeatEndBoss()
{
    if (bossDefeated)
        return;
    bossDefeated = true;
    GameplayCam* cam = Game::GameplayCam();
    const char* counter = nullptr;
    // Levels 4, 7, 10 and 13 each have their own achievement counter. On level 7, for example, the
    // camera plays the defeat with the outro found in the world, or with null if there is none,
    // and "bossII" goes up by 1. Level 13 counts its boss but starts no camera sequence here.
    // Other ids leave the counter null and add nothing.
    switch (Game::LevelId())
    {
    case 4:
        if (cam)
            cam->PlayCutsceneBossDefeat(nullptr);
        counter = "bossI";
        break;
    case 7:
        if (cam)
            cam->PlayCutsceneBossDefeat(world() ? world()->FindObjectOfType<CutsceneActII_Outro>() : nullptr);
        counter = "bossII";
        break;
    case 10:
        if (cam)
            cam->PlayCutsceneBossDefeat(nullptr);
        counter = "bossIII";
        break;
    case 13:
        counter = "bossIV";
        break;
    default:
        break;
    }
    if (counter)
        Main::AchievementManager().AddValue(counter, 1);
}

void LevelManager::CHEAT_DefeatMiniBoss()
{
    int id = Game::LevelId();
    // These ids repeat the cases in defeatEndBoss, so a new end-boss level has to be added in both
    // places. Here the first Enemy found is killed through its life component.
    if (id == 4 || id == 7 || id == 10 || id == 13)
    {
        if (Enemy* enemy = world() ? world()->FindObjectOfType<Enemy>() : nullptr)
            if (Attackable* life = enemy->GetComponent<Attackable>())
                life->killInstantly();
        return;
    }
    // On other levels the chest quest is told directly that its keeper fell; no enemy is killed by
    // this call.
    defeatChestKeeper();
}

void LevelManager::CHEAT_WinLevel()
{
    // Goes straight to the chest pick without the chest sequence. The win is counted at most once,
    // but the screen change is requested on each call.
    FinishGame();
    Main::ScreenManager().ChangeScreen(ScreenManager::Screens::ChestPick);
}

// Static, like the two below, so its address fits the plain function pointer that setSingleHandler
// takes and it needs no living manager when the camera finishes.
void LevelManager::GotoStatistic()
{
    Main::ScreenManager().ChangeScreen(ScreenManager::Screens::Statistic);
}

void LevelManager::GotoChestpick()
{
    Main::ScreenManager().ChangeScreen(ScreenManager::Screens::ChestPick);
}

void LevelManager::GotoStory()
{
    Main::ScreenManager().ChangeScreen(ScreenManager::Screens::Story);
}

} // namespace qg
