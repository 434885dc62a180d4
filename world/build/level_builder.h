#pragma once

#include "engine/core/maths.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qg
{

class Context;
class DoodadGenerator;
class LevelAbstract;
class MapBlock;
class Material;
class SectionManager;

// The step-per-frame level build. The level driver calls
// ProcessLevelGeneration once per frame until LevelGenerationFinished(); the
// first ten calls idle, then each call runs one of the 22 steps (step 14
// repeats while scenery placement needs more frames). The builder holds the
// level definition without owning it, and reaches the level's grids and
// services through the level context it is handed; built outside a level
// driver (tests, tools) it skips what only a running level has.
class LevelBuilder
{
public:
    static constexpr int waitFramesUntilStart = 10;
    static constexpr int maxProcessingSteps = 21;
    static constexpr int doodadProcessScale = 10;

    explicit LevelBuilder(const Context& scope);
    ~LevelBuilder();

    // Stores the definition and writes levelId into it. Called from the step-0
    // hook once the definition's Setup has run.
    void Setup(LevelAbstract* levelDefinition, int levelId);

    void ProcessLevelGeneration();
    // Runs the remaining calls in one go; false when the build did not finish.
    bool RunToEnd();

    // Loading progress: (scenery progress x 10 + step + idle frames) / 41; it
    // passes 1 after the last step.
    float Process() const;

    bool LevelGenerationFinished() const { return levelGenerationFinished; }
    int LevelProcessingStep() const { return levelProcessingStep; }
    int WaitFrames() const { return waitFrames; }
    int LevelId() const { return levelId; }
    LevelAbstract* LevelDefinition() const { return level; }
    // The scenery placer, from step 13 on.
    DoodadGenerator* SceneryPlacer() const { return doodadGenerator.get(); }

    // The section registry step 0 fills; the scope's when unset.
    SectionManager* sectionRegistry = nullptr;

    // Step 0's level set-up (the driver's): makes the definition, seeds the
    // generator, runs the definition's Setup and calls Setup above.
    std::function<void(LevelBuilder&)> SetupLevelHook;
    // Takes the materials the level's first frame draws most with (the
    // ground's for step 15, the props' look) ahead of their first use (a
    // renderer readies their programs meanwhile); none, none are made.
    std::function<void(std::vector<std::shared_ptr<Material>>)> MaterialsAheadHook;

private:
    void runStep(int step);
    void generateMap();
    void generateTerrain();
    void generatePathAndQuestItems();
    void generateDoodadMap(int pass);
    // Paints the ground atlas and hands MaterialsAheadHook its materials.
    void sendMaterialsAhead();
    void blockAreasAndCreateDoodadGenerator();
    void generateDoodads();
    void buildTerrain();
    void generateWater();
    void spawnQuestItemsPlayerDoodads();
    void spawnMonstersAndChest();
    void spawnChest(const MapBlock& chestBlock) const;
    // The tutorial's stick zone at the start; nothing when the store has none.
    void SpawnTutorialJoystickZone() const;
    void spawnSetPiece() const;
    // The chest's block: none in end-boss levels and without a chest section.
    static const MapBlock* chestBlockOf(const LevelAbstract& level);
    static Vec2 chestPosition(const MapBlock& chestBlock);
    // The middle of the block's floor on the ground plane.
    static Vec2 blockCentre(const MapBlock& block);
    void initLightsAndQuests();
    void loadMusic();
    void finish();

    void restartTimer();
    void logTimed(const std::string& what) const;
    static double realtimeSinceStartup();

    const Context& scope;
    int levelProcessingStep = 0;
    bool levelGenerationFinished = false;
    LevelAbstract* level = nullptr;
    std::unique_ptr<DoodadGenerator> doodadGenerator;
    double debugBuildStarted = 0.0;
    double debugStartTime = 0.0;
    int levelId = 0;
    int waitFrames = 0;
};

} // namespace qg
