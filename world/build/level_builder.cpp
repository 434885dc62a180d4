/*
 * Builds a level in numbered steps, one per call, so a caller can spread the work over many
 * frames. Each call advances levelProcessingStep, and runStep dispatches on the old value: layout
 * first, then terrain and path, scenery planning, ground and water, and last the objects, lights,
 * camera and music. The steps pass their results on through the shared LevelAbstract, so their
 * order matters. Services are looked up in the context where they are needed, and the part that
 * needs a missing one is usually skipped.
 */
#include "world/build/level_builder.h"
#include "world/monsters/monster_template.h"

#include "core/context/context.h"
#include "core/helpers/asset_library.h"
#include "core/records/options.h"
#include "core/records/player_stats.h"
#include "core/records/statistic.h"
#include "engine/assets/resource_store.h"
#include "engine/assets/template.h"
#include "engine/core/log.h"
#include "engine/platform/app_state.h"
#include "engine/platform/screensaver.h"
#include "engine/render/gpu/texture.h"
#include "engine/render/resources/material.h"
#include "engine/scene/world.h"
#include "world/build/start_view.h"
#include "world/definition/level_abstract.h"
#include "world/layout/map_block.h"
#include "world/layout/map_generator.h"
#include "world/layout/section_manager.h"
#include "world/lights/light_manager.h"
#include "world/monsters/monster_spawner.h"
#include "world/path/path_generator.h"
#include "world/path/perforation_manager.h"
#include "world/scenery/ao_baker.h"
#include "world/scenery/doodad_generator.h"
#include "world/scenery/doodad_manager.h"
#include "world/services/level_driver.h"
#include "world/services/level_units.h"
#include "world/services/quest_links.h"
#include "world/services/stand_in_cache.h"
#include "world/terrain/terrain_builder.h"
#include "world/terrain/terrain_generator.h"
#include "world/terrain/terrain_manager.h"
#include "world/water/water_generator.h"

#include <algorithm>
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

constexpr const char* HERO_TEMPLATE = "Units/Player/Dwarf/Dwarf";

// The hero at the level's start, registered with the unit registry.
void spawnHero(const LevelAbstract& level, const Context& scope)
{
    AssetLibrary* library = AssetLibrary::Current();
    World* world = World::Current();
    if (!library || !world)
        return;
    GameObject* model = library->Get(HERO_TEMPLATE);
    if (!model)
    {
        // A level without its hero cannot be played or left.
        LogError(std::string("The hero's template ") + HERO_TEMPLATE +
                 " cannot be loaded, so the level cannot be played");
        AppState::RequestFailedExit();
        return;
    }
    // startPosition is a pair on the ground plane, so its y becomes the world's z. The hero starts
    // at height 0, while the chest asks the terrain for its height.
    GameObject* hero = world->Instantiate(*model, Vec3(level.startPosition.x, 0.0f, level.startPosition.y),
                                          Quat(1.0f, 0.0f, 0.0f, 0.0f));
    hero->SetName("Player");
    if (Maybe<LevelUnits> units = scope.Find<LevelUnits>())
        units->TakeHero(*hero);
}

} // namespace

LevelBuilder::LevelBuilder(const Context& scope) : scope(scope)
{
    debugStartTime = realtimeSinceStartup();
    // The screen is kept awake for the whole build; finish() has the level driver apply its own
    // timeout.
    Screensaver::SetSleepTimeoutNever();
}

// Defined here because the header only forward-declares DoodadGenerator, and unique_ptr needs the
// complete type to delete it.
LevelBuilder::~LevelBuilder() = default;

// When called from the hook in step 0, it starts the total time that finish() logs, which then
// leaves out the ten idle calls. The caller keeps ownership of the definition, which must outlive
// the build. A null one is accepted, and runStep then skips the work.
void LevelBuilder::Setup(LevelAbstract* levelDefinition, int id)
{
    level = levelDefinition;
    if (level)
        level->id = id;
    debugBuildStarted = realtimeSinceStartup();
    Screensaver::SetSleepTimeoutNever();
    levelId = id;
}

void LevelBuilder::ProcessLevelGeneration()
{
    // With waitFramesUntilStart at 10, calls 1 to 10 only count up and call 11 runs step 0. A full
    // build therefore takes at least 32 calls, plus one for each repeat of step 14.
    if (waitFrames < waitFramesUntilStart)
    {
        ++waitFrames;
        return;
    }
    // The counter moves on before the step runs, so that generateDoodads() can set it back to 14
    // and have that step run again. Incrementing afterwards would turn the 14 into 15 and cut the
    // placement short.
    const int step = levelProcessingStep++;
    runStep(step);
}

bool LevelBuilder::RunToEnd()
{
    // Scenery placement may repeat step 14; this bounds a placer that never ends.
    for (int calls = 0; calls < 100000 && !levelGenerationFinished; ++calls)
        ProcessLevelGeneration();
    return levelGenerationFinished;
}

// The scenery share is 0 until step 13 has made the generator. Once the idle calls are over and
// steps 0 to 3 have run, the counter is 4 and the result is (0 + 4 + 10) / 41, about 0.34.
float LevelBuilder::Process() const
{
    const float scenery = doodadGenerator ? doodadGenerator->Process() * float(doodadProcessScale) : 0.0f;
    return (scenery + float(levelProcessingStep) + float(waitFrames)) / 41.0f;
}

void LevelBuilder::runStep(int step)
{
    if (step == 0)
    {
        generateMap();
        return;
    }
    // Without a definition the remaining steps do nothing, but the count still runs to step 21 and
    // marks the build finished, so a caller waiting for the end is released.
    if (!level)
    {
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
        // Steps 3 to 12 are the ten passes of the scenery map, numbered 0 to 9: step 7 runs pass
        // 4. Numbers past 21 also land here, so extra calls after the end change only the counter.
        if (step >= 3 && step <= 12)
            generateDoodadMap(step - 3);
        break;
    }
}

void LevelBuilder::generateMap()
{
    // The hook has to call Setup() on this builder, because level is tested right after it. A
    // definition passed to Setup() beforehand works without a hook.
    if (SetupLevelHook)
        SetupLevelHook(*this);
    if (!level)
    {
        LogError("Level build has no level definition");
        return;
    }
    restartTimer();
    MapGenerator::GenerateMap(*level);
    // A registry set on the builder wins over the one in the scope. PostInit() runs after the
    // sections are in place.
    if (SectionManager* registry = sectionRegistry ? sectionRegistry : scope.Find<SectionManager>().Get())
    {
        // A definition that did not hand its sections to the registry.
        if (registry->sections.empty())
            registry->InitSections(level->sections);
        registry->PostInit();
    }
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
    PathGenerator::GeneratePath(*level);
    if (Maybe<QuestLinks> quests = scope.Find<QuestLinks>(); quests && quests->placeQuestItems)
        quests->placeQuestItems(*level);
    PerforationManager::PerforateSections(*level);
    logTimed("Generated Path, QuestItems, Perforations");
}

// Pass 0 alone creates the map the passes work on, so it must come first. The timer it starts runs
// on until step 13, where the logged time covers all ten passes.
void LevelBuilder::generateDoodadMap(int pass)
{
    DoodadManager* doodads = scope.Get<DoodadManager>();
    if (!doodads)
        return;
    if (pass == 0)
    {
        restartTimer();
        doodads->CreateDoodadMap(*level);
    }
    doodads->GenerateMap(pass);
    if (pass == 0)
        sendMaterialsAhead();
}

void LevelBuilder::sendMaterialsAhead()
{
    // The first pass is light: the ground atlas of step 15 is painted here,
    // and the materials the first frame of play draws most with go ahead,
    // well before their first use: the ground's, and the props' look
    // (untextured, their colours carried per vertex), whose renderers come
    // in the last steps.
    std::vector<std::shared_ptr<Material>> ahead;
    if (StandInCache* standIns = scope.Get<StandInCache>())
    {
        TerrainBuilder::PrepareGroundAtlas(*level, *standIns);
        const TerrainBuilder::Settings settings = TerrainBuilder::CurrentSettings(scope);
        if (MaterialsAheadHook && !settings.hideTerrain)
        {
            TerrainBuilder::GroundMaterials ground =
                TerrainBuilder::MakeGroundMaterials(*level, *standIns, settings.quality, false);
            ahead.push_back(std::move(ground.twoLayers));
            ahead.push_back(std::move(ground.threeLayers));
        }
    }
    // Calling an empty std::function throws, so nothing is made or sent without a hook.
    if (!MaterialsAheadHook)
        return;
    ahead.push_back(Material::Create("VertexLit"));
    MaterialsAheadHook(std::move(ahead));
}

void LevelBuilder::blockAreasAndCreateDoodadGenerator()
{
    DoodadManager* doodads = scope.Get<DoodadManager>();
    if (!doodads)
        return;
    // Blocking comes before the generator is made on the same DoodadManager, so placement begins
    // with the start, chest and quest item areas already marked.
    doodads->BlockArea(level->startPosition, 12, nullptr);
    if (const MapBlock* chestBlock = chestBlockOf(*level))
        doodads->BlockArea(chestPosition(*chestBlock), 8, level->chestGroundTexture);
    if (Maybe<QuestLinks> quests = scope.Find<QuestLinks>(); quests && quests->blockQuestItemAreas)
        quests->blockQuestItemAreas(*level);
    logTimed("Created DoodadMap");
    restartTimer();
    doodadGenerator = std::make_unique<DoodadGenerator>(*level, *doodads, scope);
}

void LevelBuilder::generateDoodads()
{
    if (!doodadGenerator || doodadGenerator->GenerateFinished())
        return;
    doodadGenerator->GenerateDoodads();
    if (!doodadGenerator->GenerateFinished())
        levelProcessingStep = 14;
}

void LevelBuilder::buildTerrain()
{
    LogMessage("Calls to Distance: " + std::to_string(doodadGenerator ? doodadGenerator->DebugCalls() : 0));
    logTimed("Generated Doodad Positions");
    const TerrainNodeGrid* nodes = level->nodes.get();
    const MapGrid* map = level->map.get();
    LogMessage("Assigned level nodes: " +
               (nodes ? gridSize(nodes->Rows(), nodes->Columns()) : std::string("none")));
    LogMessage("Assign level map cells: " +
               (map ? gridSize(map->Rows(), map->Columns()) : std::string("none")));
    if (TerrainManager* terrain = scope.Get<TerrainManager>())
    {
        terrain->SetNodes(level->nodes);
        terrain->SetMapCells(level->map);
    }
    restartTimer();
    TerrainBuilder::BuildTerrain(*level, scope);
    // The occlusion map the terrain builder put on the ground, painted white
    // for the scenery to bake into.
    if (TerrainBuilder::CurrentSettings(scope).quality != Options::Quality::Low)
        if (AOBaker* baker = AOBaker::Instance(scope))
            baker->InitAOMap(ResourceStore::Instance().TryLoad<Texture>("Terrain/aomap"));
    logTimed("Build Terrain");
}

void LevelBuilder::generateWater()
{
    WaterGenerator::GenerateWaterAreas(*level, scope);
}

void LevelBuilder::spawnQuestItemsPlayerDoodads()
{
    restartTimer();
    // Without a quest hook an empty "QuestItems" object is still made, because step 18 looks it up
    // by name as the parent for the chest and the tutorial zone.
    if (Maybe<QuestLinks> quests = scope.Find<QuestLinks>(); quests && quests->spawnQuestItems)
        quests->spawnQuestItems(*level);
    else if (World* world = World::Current())
        world->CreateObject("QuestItems");
    spawnHero(*level, scope);
    if (doodadGenerator)
        doodadGenerator->SpawnDoodads();
    logTimed("Spawn QuestItems, Player, Doodads");
    if (TerrainBuilder::CurrentSettings(scope).quality != Options::Quality::Low)
        if (AOBaker* baker = AOBaker::Instance(scope))
            baker->FinishBaking();
}

void LevelBuilder::spawnMonstersAndChest()
{
    MonsterSpawner::SpawnMobs(*level, scope);
    if (const MapBlock* chestBlock = chestBlockOf(*level))
        spawnChest(*chestBlock);
    if (levelId == 0)
        SpawnTutorialJoystickZone();
    spawnSetPiece();
}

void LevelBuilder::SpawnTutorialJoystickZone() const
{
    World* world = World::Current();
    std::shared_ptr<Template> zone = ResourceStore::Instance().TryLoad<Template>("Tutorial/TutorialJoystick");
    if (!zone || !world)
        return;
    // Under the quest items, so that a restart removes it with the build.
    GameObject* questItems = world->Find("QuestItems");
    world->Instantiate(zone->Root(), Vec3(level->startPosition.x, 0.0f, level->startPosition.y),
                       Quat(1.0f, 0.0f, 0.0f, 0.0f), questItems ? &questItems->GetTransform() : nullptr);
}

void LevelBuilder::spawnSetPiece() const
{
    if (level->setPiece.empty())
        return;
    AssetLibrary* library = AssetLibrary::Current();
    World* world = World::Current();
    GameObject* piece = library ? library->Get(level->setPiece) : nullptr;
    if (!piece || !world)
        return;
    // Around the level's boss (or the middle of its block), else at the start.
    Vec3 at(level->startPosition.x, 0.0f, level->startPosition.y);
    // The first template marked as mini boss decides the place; without one the start position
    // stays. With setPieceAtBossBlock, the centre of the boss's block at height 0 replaces the
    // boss's own position.
    for (const auto& monster : level->monsterTemplates)
        if (monster->isMiniBoss)
        {
            at = monster->position;
            if (level->setPieceAtBossBlock && monster->startBlock)
            {
                const Vec2 middle = blockCentre(*monster->startBlock);
                at = Vec3(middle.x, 0.0f, middle.y);
            }
            break;
        }
    world->Instantiate(*piece, at, Quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void LevelBuilder::spawnChest(const MapBlock& chestBlock) const
{
    AssetLibrary* library = AssetLibrary::Current();
    World* world = World::Current();
    GameObject* model = library ? library->Get(level->chestModel) : nullptr;
    if (!model || !world)
        return;
    const Vec2 at = chestPosition(chestBlock);
    // On the ground, where the hero's strikes reach it on raised ground too.
    const TerrainManager* terrain = scope.Get<TerrainManager>();
    const float height = terrain ? terrain->HeightAt(Vec3(at.x, 0.0f, at.y)) : 0.0f;
    const Vec3 ground(at.x, height, at.y);
    GameObject* questItems = world->Find("QuestItems");
    world->Instantiate(*model, ground, EulerRotation(Vec3(0.0f, 180.0f, 0.0f)),
                       questItems ? &questItems->GetTransform() : nullptr);
}

// The chest goes into the last block of the chest section. Steps 13 and 18 both ask here, so the
// blocked area and the chest use the same block. The pointer still belongs to the section and must
// not be deleted.
const MapBlock* LevelBuilder::chestBlockOf(const LevelAbstract& level)
{
    if (level.isEndBossLevel || !level.chestSection || level.chestSection->blocks.empty())
        return nullptr;
    return level.chestSection->blocks.back().get();
}

Vec2 LevelBuilder::chestPosition(const MapBlock& chestBlock)
{
    return blockCentre(chestBlock);
}

// Converts layout cells to world units: one cell is 4 units wide, and cell coordinate 1 maps to
// world 0. A block centred on (11, 6) gives ((11 - 1) * 4, (6 - 1) * 4), which is (40, 20).
Vec2 LevelBuilder::blockCentre(const MapBlock& block)
{
    const Vec2 c = block.baseRect.Center();
    return Vec2((c.x - 1.0f) * 4.0f, (c.y - 1.0f) * 4.0f);
}

void LevelBuilder::initLightsAndQuests()
{
    if (Maybe<LightManager> lights = scope.Find<LightManager>())
        lights->InitLights(*level);
    Maybe<LevelUnits> units = scope.Find<LevelUnits>();
    if (units)
        units->SetTemplates(level->monsterTemplates);
    if (Maybe<QuestLinks> quests = scope.Find<QuestLinks>(); quests && quests->initQuests)
        quests->initQuests(*level);
    // The copy writes as many values as the definition holds, which is three, so the statistic's
    // array needs room for at least that many.
    if (Maybe<LevelDriver> driver = scope.Find<LevelDriver>())
        if (Statistic* statistic = driver->LevelStatistic())
            std::copy(level->minComboPointsForMedal.begin(), level->minComboPointsForMedal.end(),
                      statistic->minComboPointsForMedal.begin());
    Maybe<PlayerStats> stats = scope.Find<PlayerStats>();
    // A player with more than three keys gets no further secret key, and without player stats none
    // is spawned.
    if (units && level->dropsSecretKey && !level->isEndBossLevel && stats && stats->keys <= 3)
        units->SpawnSecretKeyInDestructable();
    if (const TerrainManager* terrain = scope.Get<TerrainManager>())
        StartView::LookAtStart(*level, *terrain);
    // Both calls come after the scenery has been planned and spawned. The generator object itself
    // is kept, so Process() and SceneryPlacer() still have something to read.
    if (DoodadManager* doodads = scope.Get<DoodadManager>())
        doodads->Deconstruct();
    if (doodadGenerator)
        doodadGenerator->Deconstruct();
}

void LevelBuilder::loadMusic()
{
    if (Maybe<LevelDriver> driver = scope.Find<LevelDriver>())
        driver->LoadMusic();
}

void LevelBuilder::finish()
{
    levelGenerationFinished = true;
    if (Maybe<LevelDriver> driver = scope.Find<LevelDriver>())
        driver->ApplyScreenTimeout();
    char text[64];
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

// Counts seconds from its own first call, made by the first builder's constructor, not from
// program start. The steady clock does not jump when the system time is changed, so differences
// between two readings are never negative.
double LevelBuilder::realtimeSinceStartup()
{
    using Clock = std::chrono::steady_clock;
    static const Clock::time_point start = Clock::now();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

} // namespace qg
