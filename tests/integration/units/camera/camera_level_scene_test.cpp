/*
 * Runs the camera rig inside the real level scene and checks that it is wired to its neighbours:
 * camera, shaker, input layer, interface and screens. The fixture starts the level, so the intro
 * is already under way when a test body begins. Tests that need normal play first step the world
 * for two seconds to get past it.
 */
#include "engine/app/command_line.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/resource_store.h"
#include "engine/assets/scene_file.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/backend/render_types.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/vignette_effect.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/game.h"
#include "game/game_boot.h"
#include "game/level_manager.h"
#include "game/main.h"
#include "game/screen_manager.h"
#include "ui/ingame_gui.h"
#include "units/camera/camera_shaker.h"
#include "units/camera/gameplay_cam.h"
#include "units/movement/control_manager.h"

#include "integration/units/level_scene_fixture.h"

#include <gtest/gtest.h>

namespace qg
{
namespace
{

// The rig of the shipped level scene, in a level started from the command line.
using CameraLevelScene = test::LevelScene;

TEST_F(CameraLevelScene, TheRigStartsWithItsIntroAndHandsOverControl)
{
    ASSERT_TRUE(Game::IsRunning());
    GameplayCam* rig = Game::GameplayCam();
    ASSERT_NE(rig, nullptr);
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "The camera rig has no child"));

    // The distance child carries the camera and its parts.
    Transform* distance = rig->DistanceTransform();
    ASSERT_NE(distance, nullptr);
    EXPECT_EQ(distance->GetGameObject()->Name(), "CamDistance");
    Camera* cam = rig->Cam();
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(cam->GetTransform()->Parent(), distance);
    EXPECT_EQ(Game::CameraShaker(), cam->GetGameObject()->GetComponent<CameraShaker>());
    ASSERT_NE(cam->GetGameObject()->GetComponent<VignetteEffect>(), nullptr);
    EXPECT_FALSE(cam->GetGameObject()->GetComponent<VignetteEffect>()->Enabled()); // off by default
    EXPECT_EQ(rig->GetTransform()->Find("EffectSnow"), nullptr);                   // not the ice level

    // The input layer steers along the view and asks the rig about cutscenes.
    ControlManager* control = Game::ControllManager();
    ASSERT_NE(control, nullptr);
    // 0.7071068 is the square root of one half, so the offset is a vector of length 1 along a
    // diagonal.
    EXPECT_NEAR(control->camRotationOffset.x, 0.7071068f, 1e-5f);
    EXPECT_NEAR(control->camRotationOffset.y, -0.7071068f, 1e-5f);
    // Asserted before use, since calling an empty link would fail.
    ASSERT_TRUE(control->links.inCutscene);
    EXPECT_TRUE(rig->IsInCutScene());
    EXPECT_TRUE(control->links.inCutscene());

    // Hidden by hand first, so finding it shown afterwards proves that the end of the intro
    // brought it back.
    Game::IngameGui()->HideInterface();
    seconds(2.0f);
    EXPECT_FALSE(rig->IsInCutScene());
    EXPECT_FALSE(control->links.inCutscene());
    EXPECT_TRUE(Game::IngameGui()->InterfaceShown());
    // The zoom goes on after control is handed over, so the preset distance is checked later than
    // the cutscene flag.
    seconds(3.0f);
    EXPECT_FLOAT_EQ(distance->LocalPosition().z, rig->PresetPosition().z);
}

TEST_F(CameraLevelScene, TheChestSequencePlaysTheScenesChestCutscene)
{
    ASSERT_TRUE(Game::IsRunning());
    // Lets the intro end; otherwise its own cutscene flag would satisfy the check after OpenChest.
    seconds(2.0f);
    Game::LevelManager()->OpenChest();
    EXPECT_TRUE(Game::GameplayCam()->IsInCutScene());
    // At most 150 steps of 1/30 s, which is 5 s, and it stops as soon as the screen changes. If
    // the screen does not come, the check below fails instead of the loop hanging.
    for (int i = 0; i < 150 && Main::ScreenManager().CurrentScreen() != ScreenManager::Screens::ChestPick;
         ++i)
        world->Step(1.0f / 30.0f);
    EXPECT_EQ(Main::ScreenManager().CurrentScreen(), ScreenManager::Screens::ChestPick);
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "No chest cutscene found!"));
}

} // namespace
} // namespace qg
