#pragma once

#include "core/sound/sound_effect_clip.h"
#include "core/sound/sound_level.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "world/services/level_driver.h"

#include <memory>
#include <optional>

namespace qg
{

class LevelContext;

class AssetLibrary;
class AudioHandler;
class CameraShaker;
class ColliderManager;
class ControlManager;
class DropManager;
class GameplayCam;
class GridManager;
class IngameGui;
class LevelAbstract;
class LevelBuilder;
class LevelDisplay;
class LevelManager;
class LevelParameters;
class LevelProgress;
class LevelUnits;
class LifebarManager;
class LightManager;
class LoadingScreen;
class Pathfinder;
class QuestManager;
class SectionManager;
class SoundFader;
class Statistic;
class UnitManager;

// The driver of a level scene. It creates the per-level managers, builds the
// level one step per frame behind the loading screen, starts play and then
// ticks the level's central managers once per frame. Every per-level
// manager lives as long as the driver.
class Game : public Component
{
public:
    const char* TypeName() const override { return "Game"; }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Game>(); }

    Game();
    ~Game() override;

    Event<> gameStarted;

    static Game* Instance();
    static qg::AssetLibrary* AssetLibrary();
    static ControlManager* ControllManager();
    static qg::GridManager* GridManager();
    static qg::UnitManager* UnitManager();
    static qg::Pathfinder* Pathfinder();
    static qg::DropManager* DropManager();
    static qg::IngameGui* IngameGui();
    static qg::LifebarManager* LifebarManager();
    static qg::GameplayCam* GameplayCam();
    static qg::CameraShaker* CameraShaker();
    static qg::LevelManager* LevelManager();
    static qg::ColliderManager* ColliderManager();
    static qg::QuestManager* QuestManager();
    static qg::SectionManager* SectionManager();
    static qg::Statistic* Statistic();
    static qg::LevelProgress* LevelProgress();
    static qg::LevelParameters* LevelParameters();
    static qg::AudioHandler* AudioHandler();
    static qg::LightManager* LightManager();
    // What earlier parts of the game see of the managers above.
    static qg::LevelDisplay* LevelDisplay();
    static qg::LevelUnits* LevelUnits();
    // The running level's monster density; 1 without a balance record.
    static float MobDensity();
    static int LevelId();
    static bool IsBossLevel();
    static bool IsGeneratingLevel();
    static bool IsRunning();
    static bool PlayerIsAlive();
    static float Difficulty();
    static void SetDifficulty(float value);
    // The seed forced for the next build.
    static void OverwriteSeed(int seed);
    static SoundEffectClip GetStinger(SoundEffectClip stinger);

    // Build step 0.
    void SetupLevel();
    void PlayMusic();
    void PlayAmbience();
    void StopAmbience();
    void LoadMusic();
    void StopMusic(float duration);
    // Developer restart.
    void Restart();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus);
    void OnApplicationPause(bool paused);

    LevelAbstract* Level() const { return level.get(); }
    int Seed() const { return seed; }
    int RestartIndex() const { return restartIndex; }
    bool LevelGenerationFinished() const { return levelGenerationFinished; }
    qg::LevelBuilder* Builder() const { return levelBuilder.get(); }
    qg::LoadingScreen* GetLoadingScreen() const;
    SoundFader* AmbientSound() const;

private:
    // The window's focus and the system's pause, heard while the level lives.
    HandlerId focusHandler = 0;
    HandlerId pauseHandler = 0;

    // What the sound manager asks of the running level.
    struct LevelSound : SoundLevel
    {
        PlaySound* LendSound(const Vec3& position, Transform* parent) override;
        SoundEffectClip GetStinger(SoundEffectClip stinger) override { return Game::GetStinger(stinger); }
    };

    // What the level's parts ask of the driver, through the level context.
    struct Driver : LevelDriver
    {
        explicit Driver(Game& game) : game(game) {}
        int LevelId() const override { return Game::LevelId(); }
        bool IsBossLevel() const override { return Game::IsBossLevel(); }
        bool IsGeneratingLevel() const override { return Game::IsGeneratingLevel(); }
        float Difficulty() const override { return Game::Difficulty(); }
        float MobDensity() const override { return Game::MobDensity(); }
        qg::Statistic* LevelStatistic() const override { return Game::Statistic(); }
        Transform& Root() const override;
        void PlayMusic() override { game.PlayMusic(); }
        void LoadMusic() override { game.LoadMusic(); }
        void ApplyScreenTimeout() override;
        Event<>& GameStarted() override { return game.gameStarted; }

        Game& game;
    };
    // What the level's parts reach of the driver and its managers.
    void buildContext();

    // The level camera draws only once no loading screen covers it.
    void showWorld(bool visible);
    void creationStage();
    void buildStage();
    void startPlay();
    void playTick();
    void setupAmbience();
    void pauseIfPlaying();
    void stopPathfinder();

    struct Managers;
    std::unique_ptr<Managers> managers;
    std::unique_ptr<LevelContext> context;
    LevelSound levelSound;
    Driver driver{*this};
    Ref<SoundFader> ambientSound; // the level's ambience loop, made once
    Ref<GameObject> reverbZone;   // made by each build, removed by a restart
    std::unique_ptr<LevelAbstract> level;
    std::unique_ptr<qg::LevelBuilder> levelBuilder;
    int levelId = 0;
    int restartIndex = 0;
    bool levelGenerationFinished = false;
    int seed = 0;
    static std::optional<int> overwriteSeed;
    static std::optional<float> overwriteDifficulty;
};

} // namespace qg
