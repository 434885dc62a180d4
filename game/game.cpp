/*
 * Drives one level scene from loading to play and takes it down again. Awake registers the driver
 * as the live instance, publishes a context through which the level's parts look up managers, and
 * puts up the loading screen. Update then works as a small state machine on levelBuilder and
 * levelGenerationFinished: one frame creates the managers, later frames run the builder, and once
 * it finishes play starts and is ticked. The manager accessors go through the live instance and
 * give null without one. Restart clears both members so that the next Update begins again with
 * creation.
 */
#include "game/game.h"

#include "core/context/level_context.h"
#include "core/context/scope.h"
#include "core/data/props.h"
#include "core/devtools/checkpoint_logger.h"
#include "core/helpers/asset_library.h"
#include "core/helpers/custom_time.h"
#include "core/records/options.h"
#include "core/records/performance_optimizer.h"
#include "core/records/player_stats.h"
#include "core/records/statistic.h"
#include "core/sound/audio_handler.h"
#include "core/sound/play_sound.h"
#include "core/sound/sound_fader.h"
#include "core/sound/sound_manager.h"
#include "core/sound/sound_scheme.h"
#include "enemies/enemy.h"
#include "enemies/level_parameters.h"
#include "engine/assets/resource_store.h"
#include "engine/assets/scene_file.h"
#include "engine/audio/audio_reverb_zone.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/platform/app_events.h"
#include "engine/platform/frame_clock.h"
#include "engine/platform/process_memory.h"
#include "engine/render/backend/scene_renderer.h"
#include "engine/render/components/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/level_display_links.h"
#include "game/level_hooks.h"
#include "game/level_manager.h"
#include "game/main.h"
#include "game/screen_manager.h"
#include "levels/level_progress.h"
#include "levels/quests/quest_manager.h"
#include "ui/display/lifebar_manager.h"
#include "ui/ingame_gui.h"
#include "ui/loading_screen.h"
#include "ui/windows/pause_win.h"
#include "units/camera/camera_shaker.h"
#include "units/camera/gameplay_cam.h"
#include "units/combat/attackable.h"
#include "units/loot/drop_manager.h"
#include "units/movement/control_manager.h"
#include "units/parts/unit_manager.h"
#include "world/build/level_builder.h"
#include "world/build/level_world.h"
#include "world/build/quality_shader_swaps.h"
#include "world/definition/level_abstract.h"
#include "world/grid/grid_manager.h"
#include "world/grid/pathfinder.h"
#include "world/layout/collider_manager.h"
#include "world/layout/section_manager.h"
#include "world/lights/light_manager.h"
#include "world/scenery/ao_baker.h"
#include "world/terrain/terrain_manager.h"

#include <chrono>
#include <ctime>

namespace qg
{

// The unique_ptr members are objects the driver makes and owns, while the Ref members point at
// components that sit on scene objects. Members are destroyed in reverse order, so the path finder
// goes before the unit manager and before the grid manager it was constructed with; keep that
// order when adding a field.
struct Game::Managers
{
    Ref<qg::AssetLibrary> assetLibrary;
    Ref<ControlManager> controlManager;
    std::unique_ptr<qg::GridManager> gridManager;
    std::unique_ptr<qg::UnitManager> unitManager;
    std::unique_ptr<qg::Pathfinder> pathfinder;
    std::unique_ptr<qg::LevelManager> levelManager;
    std::unique_ptr<qg::Statistic> levelStatistic;
    Ref<qg::DropManager> dropManager;
    std::unique_ptr<qg::ColliderManager> colliderManager;
    std::unique_ptr<qg::QuestManager> questManager;
    std::unique_ptr<qg::SectionManager> sectionManager;
    Ref<qg::IngameGui> ingameGui;
    Ref<qg::LifebarManager> lifebarManager;
    Ref<qg::LoadingScreen> loadingScreen;
    Ref<qg::GameplayCam> gameplayCam;
    Ref<qg::CameraShaker> cameraShaker;
    Ref<qg::AudioHandler> audioHandler;
    std::unique_ptr<qg::LightManager> lightManager;
    std::unique_ptr<qg::LevelProgress> levelProgress;
    std::unique_ptr<qg::LevelParameters> levelParameters;
};

// Both overrides are static, so they outlast a single driver and apply to each later SetupLevel
// until they are set again. An empty optional means the level's own value is used.
std::optional<int> Game::overwriteSeed;
std::optional<float> Game::overwriteDifficulty;

namespace
{
Ref<Game> liveInstance;

// Low 32 bits of the local date and time in ticks of 100 ns since the year 1.
int clockSeed()
{
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // The zone offset is in seconds and a tick is 100 ns, hence the factor of ten million: one
    // hour east of UTC adds 3600 * 10000000 = 36000000000 ticks.
    long long offset = local.tm_gmtoff;
    // The last term moves the start from the Unix epoch back to the year 1: 719162 days of
    // 864000000000 ticks each give 621355968000000000.
    long long ticks = duration_cast<nanoseconds>(now.time_since_epoch()).count() / 100 + offset * 10000000LL +
                      621355968000000000LL;
    // The low 32 bits wrap about every 429 seconds, and values from 0x80000000 up come out as
    // negative seeds; 0xffffffff becomes -1.
    return int(uint32_t(uint64_t(ticks) & 0xffffffffULL));
}

template <class T> T* findInScene()
{
    World* world = World::Current();
    return world ? world->FindObjectOfType<T>(true) : nullptr;
}

Options::Quality currentQuality()
{
    // Without a Main object there are no options to read, so the level behaves as at the Fantastic
    // setting.
    return Main::Instance() ? Main::Options().qualitySetting : Options::Quality::Fantastic;
}
} // namespace

Game::Game() : managers(std::make_unique<Managers>()) {}
Game::~Game() = default;

Game* Game::Instance()
{
    return liveInstance.Get();
}

// Inside Game the method names hide the manager types of the same name, so the macro writes the
// type with its qg:: prefix. The result is null before Awake, after OnDestroy, and as long as the
// manager itself has not been made, so callers have to check it.
#define QG_GAME_MANAGER(Type, Name, field)                                                                   \
    qg::Type* Game::Name()                                                                                   \
    {                                                                                                        \
        Game* g = Instance();                                                                                \
        return g ? qg_get(g->managers->field) : nullptr;                                                     \
    }

namespace
{
// Two overloads let the one macro read both kinds of field. They are declared before the macro is
// first expanded, which is where the name is looked up.
template <class T> T* qg_get(const std::unique_ptr<T>& p)
{
    return p.get();
}
template <class T> T* qg_get(const Ref<T>& r)
{
    return r.Get();
}

// The loot the level's balance record grants.
qg::LootBudget lootBudget(const qg::LevelParameters& parameters)
{
    qg::LootBudget budget;
    budget.goldDrop = parameters.goldDrop;
    budget.healthDrop = parameters.healthDrop;
    budget.emblemDrop = parameters.emblemDrop;
    // The kinds are carried over by number, so the two enums must give the same emblem the same
    // value; reordering one of them alone would change which emblems drop.
    for (qg::LevelParameters::EmblemType kind : parameters.emblemTypes)
        budget.emblemTypes.push_back(qg::LootBudget::Emblem(int(kind)));
    return budget;
}

// The baker destroys itself once a level's shading is baked; a rebuilt level
// takes a fresh one from the scene, as a newly loaded level has it.
void restoreBaker(qg::World& world)
{
    // A baker that has not finished is still in the world and is kept, so a restart does not leave
    // two of them.
    if (world.FindObjectOfType<qg::AOBaker>())
        return;
    auto scene = qg::ResourceStore::Instance().TryLoad<qg::SceneDefinition>(world.ActiveScene());
    if (!scene || !scene->objects)
        return;
    // Only the root objects of the scene definition are looked at, and the first one carrying a
    // baker is instantiated. A baker placed deeper in the hierarchy would not be found here.
    for (qg::Transform* root : scene->objects->Root().GetTransform().Children())
        if (root->GetGameObject()->GetComponent<qg::AOBaker>())
        {
            world.Instantiate(*root->GetGameObject());
            return;
        }
}
} // namespace

QG_GAME_MANAGER(AssetLibrary, AssetLibrary, assetLibrary)
QG_GAME_MANAGER(GridManager, GridManager, gridManager)
QG_GAME_MANAGER(UnitManager, UnitManager, unitManager)
QG_GAME_MANAGER(Pathfinder, Pathfinder, pathfinder)
QG_GAME_MANAGER(DropManager, DropManager, dropManager)
QG_GAME_MANAGER(IngameGui, IngameGui, ingameGui)
QG_GAME_MANAGER(LifebarManager, LifebarManager, lifebarManager)
QG_GAME_MANAGER(GameplayCam, GameplayCam, gameplayCam)
QG_GAME_MANAGER(CameraShaker, CameraShaker, cameraShaker)
QG_GAME_MANAGER(LevelManager, LevelManager, levelManager)
QG_GAME_MANAGER(ColliderManager, ColliderManager, colliderManager)
QG_GAME_MANAGER(QuestManager, QuestManager, questManager)
QG_GAME_MANAGER(SectionManager, SectionManager, sectionManager)
QG_GAME_MANAGER(Statistic, Statistic, levelStatistic)
QG_GAME_MANAGER(LevelProgress, LevelProgress, levelProgress)
QG_GAME_MANAGER(LevelParameters, LevelParameters, levelParameters)
QG_GAME_MANAGER(AudioHandler, AudioHandler, audioHandler)
QG_GAME_MANAGER(LightManager, LightManager, lightManager)
#undef QG_GAME_MANAGER

qg::LevelDisplay* Game::LevelDisplay()
{
    // The conversion from the interface to its base class needs the full type, which the header
    // only declares. A null interface stays null.
    return IngameGui();
}
qg::LevelUnits* Game::LevelUnits()
{
    return UnitManager();
}

float Game::MobDensity()
{
    qg::LevelParameters* p = LevelParameters();
    return p ? p->mobDensity : 1.0f;
}

ControlManager* Game::ControllManager()
{
    Game* g = Instance();
    return g ? g->managers->controlManager.Get() : nullptr;
}

qg::LoadingScreen* Game::GetLoadingScreen() const
{
    return managers->loadingScreen.Get();
}

SoundFader* Game::AmbientSound() const
{
    return ambientSound.Get();
}

int Game::LevelId()
{
    // Without a driver the id is 0, the same id startPlay treats as the tutorial, so 0 alone does
    // not prove that a level exists.
    Game* g = Instance();
    return g ? g->levelId : 0;
}

bool Game::IsBossLevel()
{
    Game* g = Instance();
    return g && g->level && g->level->isEndBossLevel;
}

// Not the plain opposite of IsRunning: with no live driver both answer false.
bool Game::IsGeneratingLevel()
{
    Game* g = Instance();
    return g && !g->levelGenerationFinished;
}

bool Game::IsRunning()
{
    Game* g = Instance();
    return g && g->levelGenerationFinished;
}

bool Game::PlayerIsAlive()
{
    // No driver, no unit manager and no hero are all reported as not alive.
    qg::UnitManager* units = UnitManager();
    Attackable* life = units ? units->HeroAttackable() : nullptr;
    return life && life->IsAlive();
}

float Game::Difficulty()
{
    qg::LevelParameters* p = LevelParameters();
    return p ? p->difficulty : 1.0f;
}

// The value is kept for later builds, and a level already in play also passes it to its units at
// once. While a level is still being generated only the stored value changes, and SetupLevel picks
// it up if it has not run yet.
void Game::SetDifficulty(float value)
{
    overwriteDifficulty = value;
    if (IsRunning())
        if (qg::UnitManager* units = UnitManager())
            units->SetDifficulty(value);
}

void Game::OverwriteSeed(int value)
{
    overwriteSeed = value;
}

// Answers for the death and win stingers only; another request logs a warning. UNDEFINED comes
// back for that case and also when no level definition is loaded, so the caller must be ready for
// it.
SoundEffectClip Game::GetStinger(SoundEffectClip stinger)
{
    Game* g = Instance();
    LevelAbstract* level = g ? g->level.get() : nullptr;
    if (stinger == SoundEffectClip::MUSIC_STINGER_DEATH)
        return level ? level->music_stingerDeath : SoundEffectClip::UNDEFINED;
    if (stinger == SoundEffectClip::MUSIC_STINGER_WIN)
        return level ? level->music_stingerWin : SoundEffectClip::UNDEFINED;
    LogWarning("Unknow Stinger requested!");
    return SoundEffectClip::UNDEFINED;
}

PlaySound* Game::LevelSound::LendSound(const Vec3& position, Transform* parent)
{
    qg::AssetLibrary* library = Game::AssetLibrary();
    if (!library)
        return nullptr;
    // The cast gives null when the pooled object is not a PlaySound, so a caller sees null both
    // for that and for a missing library.
    return dynamic_cast<PlaySound*>(
        library->GetPrefabFromPool(SoundManager::SOUND_TEMPLATE, position, parent));
}

Transform& Game::Driver::Root() const
{
    return game.GetGameObject()->GetTransform();
}

void Game::Driver::ApplyScreenTimeout()
{
    if (Main::Instance())
        Main::ScreenManager().ApplyScreenTimeout();
}

// Awake calls this before creationStage has made most managers, and a restart replaces many of
// them. The context is therefore given accessor functions instead of pointers; a pointer taken
// here would be null or would go stale.
void Game::buildContext()
{
    context = std::make_unique<LevelContext>(AttachedGameContext(*GetGameObject()->GetWorld()));
    LevelContext& level = *context;
    level.Provide<LevelDriver>(driver);
    level.ProvideBy<qg::AssetLibrary>(&AssetLibrary);
    level.ProvideBy<ControlManager>(&ControllManager);
    level.ProvideBy<qg::GridManager>(&GridManager);
    level.ProvideBy<qg::UnitManager>(&UnitManager);
    level.ProvideBy<qg::Pathfinder>(&Pathfinder);
    level.ProvideBy<qg::DropManager>(&DropManager);
    // The lambda turns the manager into the interface it is asked for as. The accessor's address
    // alone would not do, because its return type is the concrete manager.
    level.ProvideBy<qg::LevelLoot>([]() -> qg::LevelLoot* { return DropManager(); });
    level.ProvideBy<qg::GameplayCam>(&GameplayCam);
    level.ProvideBy<qg::CameraShaker>(&CameraShaker);
    level.ProvideBy<qg::SectionManager>(&SectionManager);
    level.ProvideBy<qg::AudioHandler>(&AudioHandler);
    level.ProvideBy<qg::LightManager>(&LightManager);
    level.ProvideBy<qg::LevelDisplay>(&LevelDisplay);
    level.ProvideBy<qg::LevelUnits>(&LevelUnits);
    level.ProvideBy<LevelEndings>([]() -> LevelEndings* { return LevelManager(); });
    level.ProvideBy<LevelGoals>([]() -> LevelGoals* { return LevelProgress(); });
    ProvideLevelWorld(level, *GetGameObject()->GetWorld());
    ProvideQuestLinks(level);
    ProvideDeveloperLinks(level, *this);
}

void Game::Awake()
{
    // The accessors handed to the context read this reference, so it is set before anything else
    // in the scene can ask for a manager.
    liveInstance.Reset(this);
    // Leaving the game (focus lost, minimised, sent to the background)
    // pauses a running level, which opens the pause window and saves.
    AppEvents& app = AppEvents::Global();
    // Both handlers capture this. Their ids are kept so that OnDestroy can remove them; a handler
    // left behind would call into a destroyed driver.
    focusHandler = app.FocusChanged.Add([this](bool hasFocus) { OnApplicationFocus(hasFocus); });
    pauseHandler = app.PauseChanged.Add([this](bool paused) { OnApplicationPause(paused); });
    buildContext();
    AttachLevelContext(*GetGameObject()->GetWorld(), context.get());
    GameObject* self = GetGameObject();
    if (!self->GetComponent<qg::DropManager>())
        self->AddComponent<qg::DropManager>();
    managers->dropManager.Reset(self->GetComponent<qg::DropManager>());
    // The screen is brought up here and not in creationStage, so it is already set to zero
    // progress when the first Update does the costly work. Without a loading screen in the scene
    // the level still builds, just uncovered.
    if (qg::LoadingScreen* loading = findInScene<qg::LoadingScreen>())
    {
        managers->loadingScreen.Reset(loading);
        loading->panelEnabled = true;
        loading->AwakeUnit();
        loading->showProcess(0.0f, 0);
    }
    // The sound manager receives the address of a member of this driver, which is why OnDestroy
    // hands it null again.
    if (Main::Instance())
        Main::SoundManager().SetLevel(&levelSound);
}

void Game::Update()
{
    // With neither the flag nor a builder set, the frame goes to creationStage, which makes the
    // builder. The next frames go to buildStage until it sets the flag and drops the builder, and
    // from then on playTick runs. Restart relies on this by clearing both.
    if (levelGenerationFinished)
        playTick();
    else if (levelBuilder)
        buildStage();
    else
        creationStage();
}

void Game::showWorld(bool visible)
{
    // The loading screen covers the whole screen while the level is built:
    // drawing the level behind it would only cost the frame.
    // Meanwhile the renderer readies what the camera's first frame will need.
    qg::GameplayCam* rig = managers->gameplayCam.Get();
    Camera* camera = rig ? rig->Cam() : nullptr;
    // With no loading screen to cover the view the camera stays on even for showWorld(false). With
    // one, false switches it off until startPlay calls showWorld(true).
    if (camera)
        camera->SetEnabled(visible || !managers->loadingScreen);
    if (SceneRenderer* renderer = SceneRenderer::Current())
    {
        // The warm-up camera is set only while the camera is off. When the world is shown the same
        // line passes null, which ends the warm-up view as real drawing takes over.
        renderer->SetWarmUpCamera(camera && !camera->Enabled() ? camera : nullptr);
        // What a drop to Low puts on the scenery and the enemies.
        std::vector<ShaderSwitch> switches = LowQualitySceneryShaderSwitches();
        switches.push_back({"Outlined/Silhouetted Diffuse", "VertexLit"});
        renderer->SetWarmUpSwitches(std::move(switches));
    }
}

// Runs in a single frame, for the first build and again after a restart. Components already on the
// driver are found and reused, while the unique_ptr managers are replaced by new ones. The order
// follows the constructors: the grid comes before the path finder that takes it.
void Game::creationStage()
{
    Managers& m = *managers;
    GameObject* self = GetGameObject();
    // The asset library and the controls live on the driver.
    if (!self->GetComponent<qg::AssetLibrary>())
        self->AddComponent<qg::AssetLibrary>();
    m.assetLibrary.Reset(self->GetComponent<qg::AssetLibrary>());
    m.assetLibrary->InitLibrary();
    if (!self->GetComponent<ControlManager>())
        self->AddComponent<ControlManager>();
    m.controlManager.Reset(self->GetComponent<ControlManager>());
    // The path finder's constructor starts its worker.
    m.gridManager = std::make_unique<qg::GridManager>(context->Get<TerrainManager>());
    m.unitManager = std::make_unique<qg::UnitManager>(*context);
    m.pathfinder = std::make_unique<qg::Pathfinder>(*m.gridManager);
    m.levelManager = std::make_unique<qg::LevelManager>();
    m.levelStatistic = std::make_unique<qg::Statistic>();
    m.colliderManager = std::make_unique<qg::ColliderManager>();
    m.questManager = std::make_unique<qg::QuestManager>();
    m.sectionManager = std::make_unique<qg::SectionManager>();
    m.levelProgress = std::make_unique<qg::LevelProgress>(*context);
    // The camera rig, its shaker, the interface and the level audio.
    m.gameplayCam.Reset(findInScene<qg::GameplayCam>());
    // The shaker is searched for beneath the camera rig, so a scene without a rig has no shaker
    // either.
    m.cameraShaker.Reset(m.gameplayCam
                             ? m.gameplayCam->GetGameObject()->GetComponentInChildren<qg::CameraShaker>(true)
                             : nullptr);
    showWorld(false);
    m.ingameGui.Reset(findInScene<qg::IngameGui>());
    m.lifebarManager.Reset(findInScene<qg::LifebarManager>());
    if (!self->GetComponent<qg::AudioHandler>())
        self->AddComponent<qg::AudioHandler>();
    m.audioHandler.Reset(self->GetComponent<qg::AudioHandler>());
    // The level light, the hidden interface and the builder.
    m.lightManager = std::make_unique<qg::LightManager>(*context);
    // The interface stays inactive while the level is built; startPlay activates it before waking
    // it.
    if (m.ingameGui)
        m.ingameGui->GetGameObject()->SetActive(false);
    levelBuilder = std::make_unique<qg::LevelBuilder>(*context);
    // The builder calls back into SetupLevel, which in turn uses levelBuilder, so the member has
    // to be assigned before generation starts.
    levelBuilder->SetupLevelHook = [this](qg::LevelBuilder&) { SetupLevel(); };
    // The hook is installed only when the device can warm up materials. It looks the renderer up
    // again on each call instead of keeping this pointer, since the renderer may have changed or
    // gone by then.
    if (SceneRenderer* renderer = SceneRenderer::Current(); renderer && renderer->Device().SupportsWarmUp())
        levelBuilder->MaterialsAheadHook = [](std::vector<std::shared_ptr<Material>> materials)
        {
            if (SceneRenderer* renderer = SceneRenderer::Current())
                renderer->WarmUpAhead(std::move(materials));
        };
}

void Game::buildStage()
{
    // Progress is shown before the step is run, so the screen tells how far the previous frames
    // got.
    if (qg::LoadingScreen* loading = managers->loadingScreen.Get())
        loading->showProcess(levelBuilder->Process(), levelBuilder->LevelProcessingStep());
    levelBuilder->ProcessLevelGeneration();
    if (levelBuilder->LevelGenerationFinished())
    {
        // The builder goes and the flag is set before startPlay, so code that asks IsRunning while
        // play starts already gets true. The first playTick follows in the next frame.
        levelBuilder.reset();
        levelGenerationFinished = true;
        startPlay();
    }
}

// Called by the builder through its hook. The random sequence is shared, so the order of the steps
// matters: the definition is picked, the generator is seeded, and what draws after that shifts the
// map that follows. Moving a drawing step across the seeding changes the level a seed gives.
void Game::SetupLevel()
{
    Managers& m = *managers;
    bool haveMain = Main::Instance() != nullptr;
    // Definition and seed.
    levelId = haveMain ? Main::ScreenManager().SelectedLevel() : levelId;
    // The random level's pick is a draw of its seed, so that a seed gives
    // the same level whatever was drawn before it in this process.
    const bool randomLevel = levelId == Props::LEVEL_RANDOM;
    if (randomLevel)
    {
        // The random level needs its seed before the definition is chosen, because GetLevel draws
        // from it. A seed stored in the chosen definition therefore plays no part here.
        seed = overwriteSeed ? *overwriteSeed : clockSeed();
        Random::Global().Seed(uint64_t(int64_t(seed)));
    }
    level = LevelAbstract::GetLevel(levelId);
    // An unknown id falls back to the definition of level 0. Even that lookup may give null, so
    // the uses of level below each check it.
    if (!level)
    {
        LogError("No level definition for level " + std::to_string(levelId));
        level = LevelAbstract::GetLevel(0);
    }
    // A forced seed wins over the definition's, and the clock comes last: forced 7 with a level
    // seed of 42 gives 7, no forced seed gives 42, and neither gives a clock seed.
    if (!randomLevel)
        seed = overwriteSeed ? *overwriteSeed : level && level->seed ? *level->seed : clockSeed();
    // For a random level this is the second seeding with the same value. It cancels the draws
    // GetLevel made, so the build starts at the beginning of the sequence. A negative seed is
    // sign-extended: -1 seeds with 64 set bits.
    Random::Global().Seed(uint64_t(int64_t(seed)));
    LogMessage("LEVEL SEED: " + std::to_string(seed));
    if (haveMain)
        Main::PlayerStats().debug_LastLevelSeed = seed;
    if (level)
    {
        level->SetupIn(*context);
        levelBuilder->Setup(level.get(), levelId);
    }
    // Music.
    setupAmbience();
    // Low quality goes without a reverb zone. The zone is remembered so that Restart can remove it
    // before the next build makes another.
    bool low = haveMain && Main::Options().qualitySetting == Options::Quality::Low;
    if (level && !low && !level->reverbZonePath.empty() && m.assetLibrary)
        if (GameObject* zone = m.assetLibrary->Get("ReverbZones/" + level->reverbZonePath, ""))
            reverbZone.Reset(GetGameObject()->GetWorld()->Instantiate(*zone));
    if (level && haveMain && level->music != SoundEffectClip::UNDEFINED &&
        level->music != SoundEffectClip::NONE)
        Main::SoundManager().PlayMusic(level->music, true, 5.0f, false);
    // Difficulty.
    m.levelParameters =
        std::make_unique<qg::LevelParameters>(qg::LevelParameters::GetParametersForLevel(levelId, *context));
    // The forced difficulty is written over the one from the balance record, so Difficulty()
    // reports it from here on.
    if (overwriteDifficulty)
        m.levelParameters->difficulty = *overwriteDifficulty;
    LogMessage("Difficulty Scale: " + std::to_string(m.levelParameters->difficulty));
    // The statistic and the save note which level is played.
    m.levelStatistic->levelId = levelId;
    if (haveMain)
        Main::PlayerStats().lastPlayedLevel = levelId;
}

// Made at every quality, though Low never plays it: choosing its clip draws
// from the level's random sequence before the map is built, so skipping it
// would build another level from the same seed.
void Game::setupAmbience()
{
    // The loop is made only once, so PlayAmbience can call this again without stacking a second
    // sound. A missing definition, an empty scheme name or no Main object leaves the level without
    // ambience.
    if (ambientSound || !level || level->ambientSound.empty() || !Main::Instance())
        return;
    if (auto scheme = SoundScheme::Load(level->ambientSound))
        ambientSound.Reset(Main::SoundManager().CreateSound(scheme, nullptr));
}

void Game::PlayMusic()
{
    if (Main::Instance())
        Main::SoundManager().StartMusic();
}

void Game::PlayAmbience()
{
    setupAmbience();
    if (currentQuality() == Options::Quality::Low)
        return;
    // A loop that is already playing is left alone, so calling this twice does not start it over.
    if (SoundFader* loop = ambientSound.Get())
        if (!loop->IsPlaying())
            loop->Play(true);
}

void Game::StopAmbience()
{
    if (SoundFader* loop = ambientSound.Get())
        loop->Stop();
}

void Game::LoadMusic()
{
    if (Main::Instance())
        Main::SoundManager().LoadMusic();
}

void Game::StopMusic(float duration)
{
    if (Main::Instance())
        Main::SoundManager().StopMusic(duration);
}

// Runs once per build, in the frame the builder finishes. The managers start first, then the world
// and the interface replace the loading screen, then sound, camera and the frame-rate watch
// follow. The event is raised last, so its listeners find all of this in place.
void Game::startPlay()
{
    Managers& m = *managers;
    // The controls, the units' places, the loot budget and the level progress start.
    if (m.controlManager)
        m.controlManager->StartUnit();
    m.unitManager->BlockAllUnitPositions();
    if (m.dropManager)
    {
        // The budget is filled in before the drop manager starts, so that its start already sees
        // this level's loot.
        if (m.levelParameters)
            m.dropManager->budget = lootBudget(*m.levelParameters);
        m.dropManager->StartUnit();
    }
    m.levelProgress->StartUnit();
    // The interface replaces the loading screen and the world shows.
    if (m.ingameGui)
        m.ingameGui->GetGameObject()->SetActive(true);
    if (m.loadingScreen)
        m.loadingScreen->GetGameObject()->SetActive(false);
    showWorld(true);
    // The build's temporaries are gone: their pages go back to the system.
    ReturnFreeMemory();
    if (m.ingameGui)
    {
        if (m.controlManager)
        {
            GameObject* self = GetGameObject();
            // The links component survives a restart and is then linked again instead of added
            // twice. Linking comes before the interface wakes, so the interface can use the
            // controls from its first call.
            auto* links = self->GetComponent<LevelDisplayLinks>();
            (links ? links : self->AddComponent<LevelDisplayLinks>())->Link(*m.ingameGui, *m.controlManager);
        }
        m.ingameGui->AwakeUnit();
        m.ingameGui->StartUnit();
    }
    // The statistic counts the enemies the level starts with.
    m.levelStatistic->totalEnemies = m.unitManager->EnemyStartCount();
    m.levelStatistic->runesLeft = 1;
    // The music, except on boss levels where the boss brings it, and the ambience.
    if (!IsBossLevel())
        PlayMusic();
    PlayAmbience();
    // The camera rig plays its intro.
    if (m.gameplayCam)
    {
        m.gameplayCam->StartUnit();
        m.gameplayCam->CutsceneIntro();
    }
    else
        LogWarning("No Gameplay Camera found!");
    // The frame-rate watch of the level scene starts with play.
    if (PerformanceOptimizer* watch = findInScene<PerformanceOptimizer>())
    {
        if (Main::Instance())
            watch->SetOptions(&Main::Options());
        // The options, the clock and the callbacks are all set before Optimize is called at the
        // end, since it may use them straight away.
        watch->SetClock(FrameClock::Real());
        // The world and the quality are read when the callback runs, not now, so a setting changed
        // during play is taken into account.
        watch->SwapFoliageShaders = []
        {
            if (World* world = World::Current())
                SwapFoliageShaders(*world, currentQuality());
        };
        watch->SwapTerrainShaders = []
        {
            if (World* world = World::Current())
                SwapTerrainShaders(*world, currentQuality());
        };
        // This callback and the next one capture the driver, so the watch may call them only while
        // the driver lives.
        watch->StopAmbience = [this]
        {
            StopAmbience();
            if (auto* reverb = findInScene<AudioReverbZone>())
                reverb->SetEnabled(false);
        };
        watch->UpdateUnitShaders = [this]
        {
            if (!managers->unitManager)
                return;
            // The list holds the base type; roots that are not an Enemy fail the cast and are
            // skipped.
            for (EnemyRoot* root : managers->unitManager->Enemies())
                if (auto* enemy = dynamic_cast<qg::Enemy*>(root))
                    enemy->SwapShader();
        };
        watch->Optimize();
    }
    // The checkpoint log notes the start.
    if (LevelId() == 0)
        CheckpointLogger::OnStartTutorial();
    else
        CheckpointLogger::OnStartLevel(LevelId());
    // Every part waiting for play hears it has begun.
    gameStarted.Raise();
}

void Game::playTick()
{
    Managers& m = *managers;
    // Both hand-over points come before the units run: the paths handed over
    // in the last frame reach the units now, and the requests the units filed
    // in the last frame go to the worker, which searches beside this one.
    if (m.pathfinder)
        m.pathfinder->CollectAnswers();
    // The controls are updated ahead of the units, so the units act on this frame's input and not
    // on the last one's.
    if (m.controlManager)
        m.controlManager->UpdateUnit();
    m.questManager->UpdateUnit();
    m.unitManager->UpdateUnit();
    m.levelProgress->UpdateUnit();
    // Requests filed by the units in this tick are handed over at its end. A path asked for in
    // frame 10 can thus reach its unit in frame 11 at the earliest, when CollectAnswers runs, or
    // later if the search takes longer.
    if (m.pathfinder)
        m.pathfinder->HandOverRequests();
    // Time is added only in this method, so loading and building do not count towards the level
    // time.
    m.levelStatistic->timeInSec += Time::DeltaTime();
}

void Game::pauseIfPlaying()
{
    qg::IngameGui* gui = managers->ingameGui.Get();
    // Leaving the game can raise both the focus and the pause event. The check keeps the second
    // one from clicking pause again on a window that is already paused. Before the interface has
    // been found nothing happens.
    if (gui && !(gui->pauseWin && gui->pauseWin->IsPaused()))
        gui->ClickedPause();
}

void Game::OnApplicationFocus(bool hasFocus)
{
    // Getting the focus back does nothing; the level is not resumed from here.
    if (!hasFocus)
        pauseIfPlaying();
}

void Game::OnApplicationPause(bool paused)
{
    if (paused)
        pauseIfPlaying();
}

void Game::stopPathfinder()
{
    // No search may outlive the level's services.
    if (managers->pathfinder)
        managers->pathfinder->StopThread();
}

void Game::OnDestroy()
{
    // The handlers go first, so no focus or pause event can reach the driver while it is being
    // taken apart.
    AppEvents::Global().FocusChanged.Remove(focusHandler);
    AppEvents::Global().PauseChanged.Remove(pauseHandler);
    stopPathfinder();
    // Released by hand after its worker has stopped, while the grid manager it was constructed
    // with still exists.
    managers->pathfinder.reset();
    // A slow motion still running when the level ends must not reach the menus.
    if (CustomTime* clock = CustomTime::Instance())
        clock->SetTimeScale(1.0f);
    if (Main::Instance())
        Main::SoundManager().SetLevel(nullptr);
    // If another driver has registered itself in the meantime, its instance and its context must
    // stay, so only the driver that is still registered clears them.
    if (liveInstance.Get() == this)
    {
        liveInstance.Reset();
        AttachLevelContext(*GetGameObject()->GetWorld(), nullptr);
    }
    // What only the level used leaves the resource cache once the scene's
    // objects, and the managers with them, are gone.
    GetGameObject()->GetWorld()->AfterRelease([] { ResourceStore::Instance().UnloadUnused(); });
}

// Clears the level in place and leaves the rebuild to Update. The scene, the driver and its
// components stay; the level id and seed are worked out again by SetupLevel.
void Game::Restart()
{
    Managers& m = *managers;
    ++restartIndex;
    LogMessage("Restarting engine... #" + std::to_string(restartIndex));
    // The worker is stopped before objects are destroyed, so no search runs while the level
    // disappears beneath it.
    stopPathfinder();
    if (m.lightManager)
        m.lightManager->Reset();
    if (Main::Instance())
        Main::SoundManager().Reset();
    World* world = GetGameObject()->GetWorld();
    // The inner loop removes all objects sharing a name. It depends on the immediate destroy: with
    // a delayed one Find would return the same object again and the loop would not end.
    for (const char* name : {"Player", "Effects & Projectiles", "QuestItems", "CustomTime", "Terrain",
                             "Doodads", "Enemies", "DeadEnemies", "Drops", "Shrines", "Water"})
        while (GameObject* object = world->Find(name))
            world->DestroyImmediate(object);
    if (GameObject* zone = reverbZone.Get())
        world->DestroyImmediate(zone);
    restoreBaker(*world);
    if (m.dropManager)
        m.dropManager->Reset();
    if (TerrainManager* terrain = context->Get<TerrainManager>())
        terrain->Reset();
    // The next creationStage replaces the grid manager first, so the path finder built on the old
    // grid has to be gone by then.
    m.pathfinder.reset();
    // Clearing the flag and the builder sends the next Update to creationStage. From here on
    // IsGeneratingLevel is true again.
    levelGenerationFinished = false;
    levelBuilder.reset();
    showWorld(false);
    // Repeats what Awake does for the first build, and also activates the screen, which startPlay
    // had switched off.
    if (qg::LoadingScreen* loading = m.loadingScreen.Get())
    {
        loading->GetGameObject()->SetActive(true);
        loading->panelEnabled = true;
        loading->AwakeUnit();
        loading->showProcess(0.0f, 0);
    }
    if (m.ingameGui)
        m.ingameGui->Reset();
}

} // namespace qg
