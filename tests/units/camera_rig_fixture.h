/*
 * Builds a small world around the gameplay camera for tests that watch how it follows a hero.
 * SetUp lays out the object tree, hands the shared options and the fader to the parts that use
 * them and runs one frame of zero length. A test then calls start to give the rig its target,
 * steps the world with frames or seconds, and reads the outcome through distanceZ or the raw
 * pointers, which point into the fixture's world.
 */
#pragma once

#include "core/helpers/custom_time.h"
#include "core/screens/fading_sequence.h"
#include "core/records/options.h"
#include "core/records/save_game.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/components/camera.h"
#include "engine/render/gpu/render_settings.h"
#include "engine/render/components/vignette_effect.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "units/camera/camera_shaker.h"
#include "units/camera/gameplay_cam.h"

#include <gtest/gtest.h>

namespace qg::test
{

// The level's camera rig as the level scene lays it out (holder, distance
// child, camera with vignette and shaker), on its own settings and fader,
// following a hero at the origin.
class CameraRig : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Time and render settings are shared by the whole process, so they are put back here and
        // again in TearDown; otherwise values from one test would reach the next.
        Time::Reset();
        RenderSettings::Reset();
        CustomTime::Instance();
        GameObject* fadeObject = world.CreateObject("Fader");
        fader = fadeObject->AddComponent<FadingSequence>();
        fader->Init();

        hero = world.CreateObject("Hero");
        rigObject = world.CreateObject("GameplayCam");
        rigObject->GetTransform().SetLocalEulerAngles(Vec3(45.0f, 135.0f, 0.0f));
        distance = world.CreateObject("Distance", &rigObject->GetTransform());
        // The camera hangs 20 units behind the holder on the local z axis, so distanceZ starts
        // from -20.
        distance->GetTransform().SetLocalPosition(Vec3(0.0f, 0.0f, -20.0f));
        cameraObject = world.CreateObject("Camera", &distance->GetTransform());
        camera = cameraObject->AddComponent<Camera>();
        vignette = cameraObject->AddComponent<VignetteEffect>();
        shaker = cameraObject->AddComponent<CameraShaker>();
        shaker->options = &options;
        snow = world.CreateObject("EffectSnow", &rigObject->GetTransform());
        snow->SetActive(false);

        rig = rigObject->AddComponent<GameplayCam>();
        rig->options = &options;
        rig->fader = fader;
        rig->levelId = 2;
        world.Step(0.0f);
    }
    void TearDown() override
    {
        Time::Reset();
        RenderSettings::Reset();
    }

    // Starts the rig on the hero, as the level driver does at play start.
    void start()
    {
        rig->StartUnit();
        rig->SetTarget(&hero->GetTransform(), true);
    }
    // Without a frame length this runs at 30 frames a second; seconds(0.25f) becomes int(7.5 +
    // 0.5) = 8 such frames.
    void frames(int n, float seconds = 1.0f / 30.0f)
    {
        for (int i = 0; i < n; ++i)
            world.Step(seconds);
    }
    // Steps real seconds in frames of 1/30 s.
    void seconds(float total) { frames(int(total * 30.0f + 0.5f)); }
    float distanceZ() const { return distance->GetTransform().LocalPosition().z; }

    // Declared ahead of the world, so it is built first and destroyed last.
    LogCapture log;
    World world;
    SaveGame save;
    // Takes save by its constructor, so save has to be declared above it.
    Options options{save};
    FadingSequence* fader = nullptr;
    GameObject* hero = nullptr;
    GameObject* rigObject = nullptr;
    GameObject* distance = nullptr;
    GameObject* cameraObject = nullptr;
    GameObject* snow = nullptr;
    Camera* camera = nullptr;
    VignetteEffect* vignette = nullptr;
    CameraShaker* shaker = nullptr;
    GameplayCam* rig = nullptr;
};

} // namespace qg::test
