/*
 * Runs the whole game without a window and drives it frame by frame through queued input and
 * screen changes. Boot builds the world and must succeed before the other calls, which use that
 * world unchecked. A run then goes from StartLevel to PlayLevel to FinishScreens, and all of them
 * advance the game through Frames, so its counter measures the session's time. Input, time, audio
 * and the game's state are global to the process, so two sessions must not overlap.
 */
#include "tests/play/play_session.h"

#include "game/game.h"
#include "game/game_boot.h"
#include "game/level_manager.h"
#include "game/main.h"
#include "game/screen_manager.h"
#include "engine/app/command_line.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/resource_store.h"
#include "engine/assets/scene_file.h"
#include "engine/audio/audio_device.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/platform/app_state.h"
#include "engine/render/components/camera.h"
#include "engine/render/backend/scene_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/base/ui_root.h"
#include "progression/chest/chest_pick.h"
#include "ui/button_handler.h"
#include "ui/screens/statistic_screen.h"

#include <cstdio>
#include <cstdlib>

namespace qg::play
{

// Resets the global state an earlier session may have left and empties the data folder, so the
// first Boot finds no save. No world exists until Boot.
PlaySession::PlaySession(std::filesystem::path dir) : dataDir(std::move(dir)), player(Input::Global())
{
    AudioDevice::Open(AudioDevice::Kind::Null);
    Time::Reset();
    Camera::SetScreenSize(1280, 720);
    Input::Global().Reset();
    AppState::ClearQuitRequest();
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
}

PlaySession::~PlaySession()
{
    // The renderer leaves the world it draws.
    renderer.reset();
    world.reset();
    Input::Global().Reset();
    AppState::ClearQuitRequest();
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
}

// Replaces any earlier world but leaves the data folder alone, which is how a second Boot reads
// back what the first one saved. False means the main menu did not come up within 300 frames, or
// 10 seconds of game time.
bool PlaySession::Boot()
{
    renderer.reset();
    world.reset();
    world = std::make_unique<World>();
    world->SetSceneLoader(SceneFileLoader(ResourceStore::Instance()));
    // As the executable runs headless: the null renderer and the null sound
    // device, which plays each clip for its length.
    renderer = SceneRenderer::Create(false);
    renderer->Attach(*world);
    AudioDevice::Attach(*world);
    CommandLine options;
    options.headless = true;
    options.devKeys = true;
    options.dataDir = dataDir.string();
    BootGame(*world, options);
    return RunUntilScene("MainMenu", 300);
}

void PlaySession::Frames(int n)
{
    for (int i = 0; i < n; ++i)
    {
        // Runs before the step, so that events queued since the last frame reach the world in this
        // one.
        Input::Global().Update();
        world->Step(1.0f / 30.0f);
        ++frames;
    }
}

bool PlaySession::RunUntilScene(const std::string& scene, int limit)
{
    for (int i = 0; i < limit && world->ActiveScene() != scene; ++i)
        Frames(1);
    // Two more frames let the new scene settle. The scene is compared again afterwards, so one
    // that was left in the meantime counts as not reached.
    Frames(2);
    return world->ActiveScene() == scene;
}

bool PlaySession::StartLevel(int level, int seed)
{
    // The seed has to be set before the Game screen is opened, because the level is built from it
    // there.
    Game::OverwriteSeed(seed);
    Main::ScreenManager().SetSelectedLevel(level);
    Main::ScreenManager().ChangeScreen(ScreenManager::Screens::LevelMenu);
    if (!RunUntilScene("LevelMenu", 300))
        return false;
    Main::ScreenManager().ChangeScreen(ScreenManager::Screens::Game);
    for (int i = 0; i < 900 && !Game::IsRunning(); ++i)
        Frames(1);
    return Game::IsRunning();
}

LevelOutcome PlaySession::PlayLevel(int frameLimit)
{
    LevelOutcome outcome;
    const bool trace = std::getenv("QG_PLAY_TRACE") != nullptr;
    int i = 0;
    for (; i < frameLimit && world->ActiveScene() == "Game"; ++i)
    {
        player.Step(*world);
        if (trace && i % 90 == 0)
            std::fprintf(stderr, "[play] %d %s\n", i, player.Describe().c_str());
        Frames(1);
        // The frame that wins may also hand over to the next screen.
        if (qg::LevelManager* endings = Game::LevelManager())
            outcome.won = outcome.won || endings->LevelWon();
    }
    // Lets go of the input still held, and the frame after it delivers the release, so nothing
    // stays pressed on the next screen.
    player.Release();
    Frames(1);
    outcome.frames = i;
    outcome.lastIntent = player.Intent();
    // An empty end screen tells that the frame limit ran out while the level was still on.
    outcome.endScreen = world->ActiveScene() == "Game" ? "" : world->ActiveScene();
    // Only a won level goes on to the chest pick or the story (the chest's
    // win can hand over within its frame).
    outcome.won = outcome.won || outcome.endScreen == "ChestPick" || outcome.endScreen == "Story";
    return outcome;
}

void PlaySession::Tap(ButtonHandler& button)
{
    UiRoot* root = UiRoot::Find(button.GetTransform());
    if (!root)
        return;
    Vec2 at = root->WorldToScreen(button.GetTransform()->Position());
    // Press and release go into separate frames, so the button sees a touch begin and then end.
    Input::Global().Queue(InputEvent::TouchDown(1, at));
    Frames(1);
    Input::Global().Queue(InputEvent::TouchUp(1, at));
    Frames(1);
}

// Takes the cards no key locks, one after another, until the screen goes.
void PlaySession::playChestPick()
{
    Ref<ChestPick> pick(world->FindObjectOfType<ChestPick>());
    Frames(30);
    // The pick and the scene are tested again in each round, because the frames after a tap may
    // already have left the screen.
    for (size_t i = 0; pick && world->ActiveScene() == "ChestPick" && i < pick->items.size(); ++i)
        if (!pick->IsLocked(int(i)) && pick->items[i] && pick->items[i]->button)
        {
            Tap(*pick->items[i]->button);
            Frames(45);
        }
}

std::string PlaySession::FinishScreens(int frameLimit)
{
    // The limit is checked between screens, so a chest pick begun just before it can run past it.
    // A story screen gets no input and is waited out ten frames at a time.
    const int until = frames + frameLimit;
    std::string scene;
    while (frames < until)
    {
        scene = world->ActiveScene();
        if (scene == "LevelMenu" || scene == "Credits")
            return scene;
        if (scene == "ChestPick")
            playChestPick();
        else if (scene == "Statistic")
        {
            Frames(30);
            if (StatisticScreen* statistic = world->FindObjectOfType<StatisticScreen>())
                if (statistic->continueButton)
                    Tap(*statistic->continueButton);
        }
        Frames(10);
    }
    return world->ActiveScene();
}

} // namespace qg::play
