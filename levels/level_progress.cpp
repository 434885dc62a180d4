/*
 * Tracks the hero along the blocks of the main path and turns that into a progress value from 0 to
 * 1, which also goes to the sound manager. UpdateUnit drives it: it finds the hero's block,
 * updates the backtrack count, then takes progress from the block index or, on a boss level, from
 * the fight. The goal queries use the same block list, so they find no next block until it has
 * been taken.
 */
#include "levels/level_progress.h"

#include "core/context/context.h"
#include "core/sound/sound_manager.h"
#include "enemies/bosses/oger_lord_quest.h"
#include "enemies/darkmage/dark_mage_quest.h"
#include "enemies/enemy.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "levels/quests/quest.h"
#include "units/combat/attackable.h"
#include "units/hero/player.h"
#include "units/parts/unit_manager.h"
#include "world/layout/map_block.h"
#include "world/layout/section_manager.h"
#include "world/services/level_driver.h"

#include <algorithm>

namespace qg
{

bool LevelProgress::isBossLevel() const
{
    Maybe<LevelDriver> driver = scope.Find<LevelDriver>();
    return driver && driver->IsBossLevel();
}

int LevelProgress::levelId() const
{
    Maybe<LevelDriver> driver = scope.Find<LevelDriver>();
    // The -1 matches no case in bossProgress, so an unknown level falls back to the boss's life.
    return driver ? driver->LevelId() : -1;
}

void LevelProgress::takeBlocks()
{
    // Tries again on each call until a section manager exists, then keeps that list for good.
    if (blocksTaken)
        return;
    if (qg::SectionManager* sections = scope.Get<qg::SectionManager>())
    {
        blocks = sections->GetMainPathMapBlocks();
        blocksTaken = true;
    }
}

void LevelProgress::StartUnit()
{
    takeBlocks();
}

MapBlock* LevelProgress::heroBlock() const
{
    qg::UnitManager* units = scope.Get<qg::UnitManager>();
    Player* hero = units ? units->Hero() : nullptr;
    return hero ? hero->GetMapBlock() : nullptr;
}

int LevelProgress::indexOnMainPath(const MapBlock* block) const
{
    auto it = std::find(blocks.begin(), blocks.end(), block);
    return block && it != blocks.end() ? int(it - blocks.begin()) : -1;
}

void LevelProgress::UpdateUnit()
{
    // The counter rises before the test, so work happens on calls 4, 8, 12 and so on.
    if (++updateTicker % CHECK_EVERY_NTH_FRAME != 0)
        return;
    checkBlock();
    // With five blocks, index 2 gives 2 / 4 = 0.5; an empty path gives 0 like a single block.
    if (isBossLevel())
        setProgress(bossProgress());
    else if (blocks.size() > 1)
        setProgress(float(currentBlock) / float(blocks.size() - 1));
    else
        // A main path of one block has nowhere to progress along.
        setProgress(0.0f);
    if (qg::SoundManager* sound = scope.Find<qg::SoundManager>().Get())
        sound->SetLevelProgress(progress);
}

void LevelProgress::checkBlock()
{
    int i = indexOnMainPath(heroBlock());
    // Off the main path the last index and the count stay as they were, so a side room is not
    // backtracking.
    if (i < 0)
        return;
    // Counts checks that found a lower index, not blocks: 5, 4, 3, 2 gives 3, and one step forward
    // clears it even below the farthest block.
    if (i < currentBlock)
        ++backtrack;
    else if (i > currentBlock)
        backtrack = 0;
    currentBlock = i;
    farthestMapBlock = std::max(farthestMapBlock, i);
}

float LevelProgress::bossProgress()
{
    World* world = World::Current();
    switch (levelId())
    {
    case 10:
        if (!ogerLordQuest)
        {
            ogerLordQuest.Reset(world ? world->FindObjectOfType<OgerLordQuest>() : nullptr);
            // The check that looks the quest up reports 0; its own progress is read from the next
            // check on.
            return 0.0f;
        }
        return ogerLordQuest->QuestProgress();
    case 13:
        if (!darkMageQuest)
        {
            darkMageQuest.Reset(world ? world->FindObjectOfType<DarkMageQuest>() : nullptr);
            return 0.0f;
        }
        return darkMageQuest->QuestProgress();
    default:
        break;
    }
    if (!boss)
    {
        qg::UnitManager* units = scope.Get<qg::UnitManager>();
        boss.Reset(units ? units->Boss() : nullptr);
        bossAttackable.Reset(boss ? boss->GetComponent<Attackable>() : nullptr);
    }
    // Holds the current value while no boss is found or after it has gone, so progress does not
    // fall back.
    if (!bossAttackable)
        return progress;
    return 1.0f - bossAttackable->NormalizedLife();
}

void LevelProgress::setProgress(float value)
{
    if (value == progress)
        return;
    progress = std::clamp(value, 0.0f, 1.0f);
    farthestProgress = std::max(farthestProgress, progress);
}

bool LevelProgress::IsBacktracking() const
{
    return backtrack >= BACKTRACK_TRESHOLD && !currentTrackedQuest;
}

void LevelProgress::ShowQuestGoal(Quest& quest)
{
    currentTrackedQuest = &quest;
    // Each tracked quest keeps its own subscription; whichever succeeds
    // clears the tracking.
    auto id = std::make_shared<HandlerId>(0);
    *id = quest.succeeded.Add(
        [this, id](Quest& done)
        {
            // The id is shared because Add returns it only after the handler has been built.
            done.succeeded.Remove(*id);
            currentTrackedQuest = nullptr;
        });
}

MapBlock* LevelProgress::nextBlockOnMainPath(MapBlock* from)
{
    int i = indexOnMainPath(from);
    if (i < 0)
        return nullptr;
    // The last block is its own successor, so the goal stays there at the end of the path.
    MapBlock* next = size_t(i) + 1 < blocks.size() ? blocks[size_t(i) + 1] : blocks[size_t(i)];
    lastTrackedMapBlock = next;
    return next;
}

Vec3 LevelProgress::GetStartGoalPosition()
{
    takeBlocks();
    if (MapBlock* next = nextBlockOnMainPath(heroBlock()))
        return next->worldPos();
    if (isBossLevel())
        if (World* world = World::Current())
            if (GameObject* marker = world->Find("BossMarker"))
                return marker->GetTransform().Position();
    return Vec3(0.0f);
}

std::optional<Vec3> LevelProgress::GetGoalPosition()
{
    // Runs before the quest test because it also updates lastTrackedMapBlock, the fallback when
    // the hero leaves the path.
    MapBlock* next = nextBlockOnMainPath(heroBlock());
    if (currentTrackedQuest && currentTrackedQuest->HasGoalPosition())
        return currentTrackedQuest->GoalPosition();
    if (next)
        return next->worldPos();
    if (lastTrackedMapBlock)
        return lastTrackedMapBlock->worldPos();
    return std::nullopt;
}

} // namespace qg
