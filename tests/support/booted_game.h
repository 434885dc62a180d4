#pragma once

#include "engine/app/command_line.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/resource_store.h"
#include "engine/assets/scene_file.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/platform/app_state.h"
#include "engine/render/backend/render_types.h"
#include "engine/render/components/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/base/ui_root.h"
#include "game/game.h"
#include "game/game_boot.h"
#include "game/main.h"
#include "game/screen_manager.h"
#include "support/render_parts.h"
#include "ui/button_handler.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>

namespace qg::test
{

// The game booted headless from the shipped scenes into the main menu, in
// a data folder of its own; screens are reached through the screen flow.
class BootedGame : public ::testing::Test
{
protected:
    using S = ScreenManager::Screens;

    void SetUp() override
    {
        UseRenderParts();
        Time::Reset();
        Camera::SetScreenSize(1280, 720);
        Input::Global().Reset();
        AppState::ClearQuitRequest();
        dataDir = std::filesystem::temp_directory_path() /
                  ("qg_boot_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
    }
    void TearDown() override
    {
        world.reset();
        Input::Global().Reset();
        AppState::ClearQuitRequest();
        std::filesystem::remove_all(dataDir);
    }
    void Boot()
    {
        BootWith(CommandLine{});
        RunUntilScene("MainMenu");
    }
    // Boots as the executable does with these options, headless.
    void BootWith(CommandLine options)
    {
        world.reset();
        world = std::make_unique<World>();
        world->SetSceneLoader(SceneFileLoader(ResourceStore::Instance()));
        options.headless = true;
        options.dataDir = dataDir.string();
        BootGame(*world, options);
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
        {
            Input::Global().Update();
            world->Step(1.0f / 30.0f);
        }
    }
    // Steps until the scene is active and two frames more (its first frame has run).
    void RunUntilScene(const std::string& scene, int limit = 200)
    {
        for (int i = 0; i < limit && world->ActiveScene() != scene; ++i)
            Frames(1);
        Frames(2);
        ASSERT_EQ(world->ActiveScene(), scene);
    }
    void GoTo(S screen)
    {
        Main::ScreenManager().ChangeScreen(screen);
        RunUntilScene(ScreenManager::ScreenName(screen));
    }
    // Through the level menu into a level, until its play has started.
    void StartLevel(int level, int seed = 99)
    {
        Game::OverwriteSeed(seed);
        Main::ScreenManager().SetSelectedLevel(level);
        GoTo(S::LevelMenu);
        Main::ScreenManager().ChangeScreen(S::Game);
        for (int i = 0; i < 600 && !Game::IsRunning(); ++i)
            Frames(1);
        ASSERT_TRUE(Game::IsRunning());
    }
    // The save file as it stands on disk.
    std::string SaveText() const
    {
        std::ifstream in(dataDir / "savegame.xml", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    template <class T> T* Find() const { return world->FindObjectOfType<T>(); }
    // A finger's tap on the middle of a button.
    void Tap(ButtonHandler& button)
    {
        UiRoot* root = UiRoot::Find(button.GetTransform());
        ASSERT_NE(root, nullptr);
        Vec2 at = root->WorldToScreen(button.GetTransform()->Position());
        Input::Global().Queue(InputEvent::TouchDown(1, at));
        Frames(1);
        Input::Global().Queue(InputEvent::TouchUp(1, at));
        Frames(1);
    }
    void TapKey(Key key)
    {
        Input::Global().Queue(InputEvent::KeyDown(key));
        Frames(1);
        Input::Global().Queue(InputEvent::KeyUp(key));
        Frames(1);
    }

    std::filesystem::path dataDir;
    std::unique_ptr<World> world;
    LogCapture log{std::getenv("QG_TEST_LOG") != nullptr};
};

} // namespace qg::test
