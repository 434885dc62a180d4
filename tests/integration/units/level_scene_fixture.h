#pragma once

#include "engine/app/command_line.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/resource_store.h"
#include "engine/assets/scene_file.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/backend/render_types.h"
#include "engine/scene/world.h"
#include "game/game.h"
#include "game/game_boot.h"
#include "support/render_parts.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace qg::test
{

// The shipped level scene, in a level started from the command line and
// built until play starts; a data folder of its own per test.
class LevelScene : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Time::Reset();
        UseRenderParts();
        dataDir =
            std::filesystem::temp_directory_path() /
            ("qg_level_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        world = std::make_unique<World>();
        world->SetSceneLoader(SceneFileLoader(ResourceStore::Instance()));
        CommandLine options;
        options.headless = true;
        options.dataDir = dataDir.string();
        options.level = levelId;
        options.seed = levelSeed;
        BootGame(*world, options);
        for (int i = 0; i < 200 && !Game::IsRunning(); ++i)
            world->Step(1.0f / 30.0f);
    }
    void TearDown() override
    {
        world.reset();
        std::filesystem::remove_all(dataDir);
        Time::Reset();
    }
    // Real seconds in frames of the game's rate.
    void seconds(float total)
    {
        for (int i = 0; i < int(total * 30.0f + 0.5f); ++i)
            world->Step(1.0f / 30.0f);
    }

    // The level and seed booted; a fixture may choose others before SetUp.
    int levelId = 2;
    int levelSeed = 99;
    LogCapture log;
    std::filesystem::path dataDir;
    std::unique_ptr<World> world;
};

} // namespace qg::test
