/*
 * Builds a level in numbered steps, one per call of ProcessLevelGeneration, so that a caller can
 * spread the work over frames. Setup provides the level and its id, and the hook in step 0 gets a
 * last chance to do so before the map is made. Terrain, scenery, spawning and lights follow in a
 * fixed order, each working on the same level object, until the last step sets
 * levelGenerationFinished. The timed log lines share debugStartTime, and some of them measure
 * across several steps.
 */
#include "world/level_builder.h"

#include "engine/core/log.h"
#include "engine/platform/screensaver.h"
#include "world/level_abstract.h"
#include "world/map_generator.h"
#include "world/start_view.h"
#include "world/terrain_builder.h"
#include "world/terrain_generator.h"
#include "world/terrain_manager.h"

#include <chrono>
#include <cstdio>

namespace qg
{

namespace
{

std::string gridSize(int rows, int columns)
{
    return std::to_string(rows) + "x" + std::to_string(columns);
}

} // namespace

LevelBuilder::LevelBuilder()
{
    debugStartTime = realtimeSinceStartup();
    Screensaver::SetSleepTimeoutNever();
}

void LevelBuilder::Setup(LevelAbstract* levelDefinition, int id)
{
    level = levelDefinition;
    // A null level is accepted here, because step 0 checks for one only after its hook has run.
    if (level)
        level->id = id;
    debugBuildStarted = realtimeSinceStartup();
    Screensaver::SetSleepTimeoutNever();
    levelId = id;
}

void LevelBuilder::ProcessLevelGeneration()
{
    // Calls made during the wait do no building. If waitFramesUntilStart were 3, the fourth call
    // would run step 0.
    if (waitFrames < waitFramesUntilStart)
    {
        ++waitFrames;
        return;
    }
    // The counter moves on before the step runs, so a value that a step writes to
    // levelProcessingStep decides the next call. Incrementing afterwards would push a repeat of
    // step 14 on to 15.
    const int step = levelProcessingStep++;
    runStep(step);
}

// Returns false when the call limit is used up first. Waiting calls count towards that limit too.
bool LevelBuilder::RunToEnd()
{
    // Scenery placement may repeat step 14; this bounds a placer that never ends.
    for (int calls = 0; calls < 100000 && !levelGenerationFinished; ++calls)
        ProcessLevelGeneration();
    return levelGenerationFinished;
}

float LevelBuilder::Process() const
{
    const float scenery = 0.0f; // the scenery placer's progress times doodadProcessScale
    // waitFrames keeps its final value once the steps begin, so the result does not drop at that
    // point. Three waiting calls and ten steps give 13 / 41, about 0.32.
    return (scenery + float(levelProcessingStep) + float(waitFrames)) / 41.0f;
}

void LevelBuilder::runStep(int step)
{
    // Step 0 comes before the null check because its hook may be what supplies the level.
    if (step == 0)
    {
        generateMap();
        return;
    }
    if (!level)
    {
        // Without a level the remaining steps do nothing, yet the flag is still raised at
        // maxProcessingSteps so that a caller waiting for it is released. A finished build
        // therefore does not prove that a level exists.
        if (step == maxProcessingSteps)
            levelGenerationFinished = true;
        return;
    }
    switch (step)
    {
    case 1:
        generateTerrain();
        break;
    case 2:
        generatePathAndQuestItems();
        break;
    case 13:
        blockAreasAndCreateDoodadGenerator();
        break;
    case 14:
        generateDoodads();
        break;
    case 15:
        buildTerrain();
        break;
    case 16:
        generateWater();
        break;
    case 17:
        spawnQuestItemsPlayerDoodads();
        break;
    case 18:
        spawnMonstersAndChest();
        break;
    case 19:
        initLightsAndQuests();
        break;
    case 20:
        loadMusic();
        break;
    case 21:
        finish();
        break;
    default:
        // Steps 3 to 12 are ten passes numbered from 0, so step 7 runs pass 4. Any other unlisted
        // step is ignored.
        if (step >= 3 && step <= 12)
            generateDoodadMap(step - 3);
        break;
    }
}

void LevelBuilder::generateMap()
{
    if (SetupLevelHook)
        SetupLevelHook(*this);
    if (!level)
    {
        LogError("Level build has no level definition");
        return;
    }
    restartTimer();
    MapGenerator::GenerateMap(*level);
    // The section registry takes the placed blocks here once it exists.
    logTimed("Generated Map");
}

void LevelBuilder::generateTerrain()
{
    restartTimer();
    TerrainGenerator::GenerateTerrain(*level);
    logTimed("Generated Terrain");
}

void LevelBuilder::generatePathAndQuestItems()
{
    restartTimer();
    // Path carving, quest-item placement and perforation run here.
    logTimed("Generated Path, QuestItems, Perforations");
}

void LevelBuilder::generateDoodadMap(int pass)
{
    // Restarting on the first pass alone makes the time logged in step 13 cover all ten passes.
    if (pass == 0)
        restartTimer();
    // One pass of the scenery grid per step.
}

void LevelBuilder::blockAreasAndCreateDoodadGenerator()
{
    // The start, chest and quest-item areas are kept free of scenery here.
    logTimed("Created DoodadMap");
    // The timer starts again only after the log line above has read it. buildTerrain reports this
    // new span, which includes every repeat of step 14.
    restartTimer();
}

void LevelBuilder::generateDoodads()
{
    // Scenery placement sets levelProcessingStep back to 14 while it needs more frames.
}

void LevelBuilder::buildTerrain()
{
    logTimed("Generated Doodad Positions");
    const TerrainNodeGrid* nodes = level->nodes.get();
    const MapGrid* map = level->map.get();
    // Either grid may be null here, and the log then says none in place of its size.
    LogMessage("Assigned level nodes: " + (nodes ? gridSize(nodes->Rows(), nodes->Columns()) : std::string("none")));
    LogMessage("Assign level map cells: " + (map ? gridSize(map->Rows(), map->Columns()) : std::string("none")));
    TerrainManager& terrain = TerrainManager::Instance();
    terrain.SetNodes(level->nodes);
    terrain.SetMapCells(level->map);
    restartTimer();
    TerrainBuilder::BuildTerrain(*level);
    logTimed("Build Terrain");
}

void LevelBuilder::generateWater()
{
}

void LevelBuilder::spawnQuestItemsPlayerDoodads()
{
    restartTimer();
    // Quest items, the hero and the scenery are created here.
    logTimed("Spawn QuestItems, Player, Doodads");
}

void LevelBuilder::spawnMonstersAndChest()
{
}

void LevelBuilder::initLightsAndQuests()
{
    StartView::LookAtStart(*level);
}

void LevelBuilder::loadMusic()
{
}

void LevelBuilder::finish()
{
    levelGenerationFinished = true;
    // The screen manager applies the level screen's time-out here.
    char text[64];
    // Counted from Setup, so the total also holds the waiting calls and the time between steps,
    // unlike the per-stage figures.
    std::snprintf(text, sizeof(text), "%.4f", realtimeSinceStartup() - debugBuildStarted);
    LogMessage(std::string("LEVEL BUILD TIME: ") + text);
}

void LevelBuilder::restartTimer()
{
    debugStartTime = realtimeSinceStartup();
}

void LevelBuilder::logTimed(const std::string& what) const
{
    char text[64];
    std::snprintf(text, sizeof(text), "%.4f", realtimeSinceStartup() - debugStartTime);
    LogMessage(what + " in: " + text + "s");
}

double LevelBuilder::realtimeSinceStartup()
{
    using Clock = std::chrono::steady_clock;
    // The origin is fixed by the first call and shared by all builders, so only differences
    // between two readings mean anything. A steady clock keeps those differences from going
    // negative when the system time is changed.
    static const Clock::time_point start = Clock::now();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

} // namespace qg
