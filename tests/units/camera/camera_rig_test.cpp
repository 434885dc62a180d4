/*
 * Drives the gameplay camera through its fixture: the rig object follows the hero, while the
 * camera's z distance is set by presets and zooms. Both run on real time, so the tests vary the
 * time scale and expect the same motion. CameraActionEffects sits on top of this: it listens to an
 * attacker's event, pulls the camera nearer with each strike and lets it drift back once the
 * strikes stop. Most starting values matter at start(), which is why tests set the level or fog
 * before calling it.
 */
#include "units/camera_rig_fixture.h"

#include "engine/core/event.h"
#include "units/camera/camera_action_effects.h"

#include <cmath>

namespace qg::test
{
namespace
{

TEST_F(CameraRig, WithoutAHeroItWarnsAndStillTakesItsPreset)
{
    // Starts the rig directly. With no target it has nothing to follow, so it must hold its
    // position over the next frames, yet the preset distance is applied.
    rig->StartUnit();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Found no target for Cam!"));
    EXPECT_EQ(rig->Target(), nullptr);
    EXPECT_FLOAT_EQ(distanceZ(), -20.0f);
    Vec3 before = rigObject->GetTransform().Position();
    frames(5);
    EXPECT_EQ(rigObject->GetTransform().Position(), before);
}

TEST_F(CameraRig, FollowsInRealTimeWhateverTheTimeScale)
{
    start();
    hero->GetTransform().SetPosition(Vec3(10.0f, 0.0f, 0.0f));
    // One frame of 0.05 s moves 12 * 0.05 = 60 % of the way.
    frames(1, 0.05f);
    EXPECT_NEAR(rigObject->GetTransform().Position().x, 6.0f, 1e-4f);

    // Measures how far the rig gets in three frames at a given time scale. Hero and target are set
    // back first so that the runs start alike and can be compared.
    auto followed = [this](float timeScale)
    {
        hero->GetTransform().SetPosition(Vec3(0.0f));
        rig->SetTarget(&hero->GetTransform(), true);
        Time::SetTimeScale(timeScale);
        hero->GetTransform().SetPosition(Vec3(0.0f, 0.0f, 8.0f));
        frames(3, 0.02f);
        return rigObject->GetTransform().Position().z;
    };
    // Each frame of 0.02 s covers 24 % of the remaining way, so three of them bring the rig to
    // about 4.5 of 8, well between the bounds.
    float normal = followed(1.0f);
    EXPECT_GT(normal, 0.0f);
    EXPECT_LT(normal, 8.0f);
    EXPECT_NEAR(followed(0.25f), normal, 1e-4f);
    EXPECT_NEAR(followed(0.0f), normal, 1e-4f);

    // A large frame never overshoots.
    hero->GetTransform().SetPosition(Vec3(-4.0f, 1.0f, 2.0f));
    // 12 * 0.3 would be 360 % of the way; the share is capped at the whole, so the rig lands on
    // the hero.
    frames(1, 0.3f);
    EXPECT_NEAR(glm::length(rigObject->GetTransform().Position() - Vec3(-4.0f, 1.0f, 2.0f)), 0.0f, 1e-4f);
}

TEST_F(CameraRig, PresetByDisplaySettingSetsDistanceAndFog)
{
    struct Case
    {
        Options::Display display;
        GameplayCam::CameraPreset preset;
        float z;
        float nearZ;
    };
    const Case cases[] = {
        {Options::Display::Default, GameplayCam::CameraPreset::Mobile, -20.0f, -13.0f},
        {Options::Display::Phone, GameplayCam::CameraPreset::Mobile, -20.0f, -13.0f},
        {Options::Display::Tablet, GameplayCam::CameraPreset::Tablet, -24.0f, -18.0f},
        {Options::Display::Console, GameplayCam::CameraPreset::Tablet, -24.0f, -18.0f},
    };
    start();
    for (const Case& c : cases)
    {
        options.displaySetting = c.display;
        // Fog on and an end of 10 are wrong on purpose: the preset must switch the fog off and
        // push the end out, to 33 for z -20 and 37 for z -24.
        RenderSettings::Current().fog = true;
        RenderSettings::Current().fogEndDistance = 10.0f;
        rig->ApplyCameraPreset();
        SCOPED_TRACE(int(c.display));
        EXPECT_EQ(rig->CurrentPreset(), c.preset);
        EXPECT_FLOAT_EQ(distanceZ(), c.z);
        EXPECT_FLOAT_EQ(rig->PresetPosition().z, c.z);
        EXPECT_FLOAT_EQ(rig->NearPosition(), c.nearZ);
        // The camera stands |z| away from the hero.
        EXPECT_NEAR(RenderSettings::Current().fogStartDistance, -c.z + 4.0f, 1e-3f);
        EXPECT_NEAR(RenderSettings::Current().fogEndDistance, -c.z + 13.0f, 1e-3f);
        EXPECT_FALSE(RenderSettings::Current().fog);
    }
    // A farther fog end is kept.
    RenderSettings::Current().fogEndDistance = 500.0f;
    rig->ApplyCameraPreset();
    EXPECT_FLOAT_EQ(RenderSettings::Current().fogEndDistance, 500.0f);
}

TEST_F(CameraRig, TheRigLooksDownAtTheHeroAlongTheSteeringOffset)
{
    start();
    // At 45 degrees the height part is 0.707 and so is the ground part. Heading 135 splits the
    // ground part into 0.707 * 0.707 = 0.5 along +x and the same along -z.
    Vec3 toHero = glm::normalize(hero->GetTransform().Position() - cameraObject->GetTransform().Position());
    Vec3 forward = cameraObject->GetTransform().Forward();
    EXPECT_NEAR(glm::dot(toHero, forward), 1.0f, 1e-4f);
    EXPECT_NEAR(toHero.y, -std::sqrt(0.5f), 1e-4f); // 45 degrees from above
    EXPECT_NEAR(toHero.x, 0.5f, 1e-4f);             // heading 135: towards +x and -z
    EXPECT_NEAR(toHero.z, -0.5f, 1e-4f);
}

TEST_F(CameraRig, ZoomsReachTheirTargetAndRaiseTheirEventOnce)
{
    start();
    int zoomedIn = 0, zoomedOut = 0;
    rig->FinishedZoomIn.Add([&] { ++zoomedIn; });
    rig->FinishedZoomOut.Add([&] { ++zoomedOut; });

    rig->ZoomIn(-10.0f);
    EXPECT_TRUE(rig->IsZooming());
    // After one frame the distance must lie strictly between start and goal, so the zoom glides
    // and does not jump.
    frames(1);
    EXPECT_GT(distanceZ(), -20.0f);
    EXPECT_LT(distanceZ(), -10.0f);
    seconds(5.0f);
    EXPECT_FALSE(rig->IsZooming());
    // The zoom must end exactly on its goal; an approach that merely gets closer would keep
    // IsZooming true and hold back the event.
    EXPECT_FLOAT_EQ(distanceZ(), -10.0f);
    EXPECT_EQ(zoomedIn, 1);
    EXPECT_EQ(zoomedOut, 0);

    // A zoom out jumps to its start and runs back to the preset.
    rig->ZoomOut(-5.0f);
    EXPECT_FLOAT_EQ(distanceZ(), -5.0f);
    seconds(5.0f);
    EXPECT_FLOAT_EQ(distanceZ(), -20.0f);
    EXPECT_EQ(zoomedOut, 1);

    // Nearer by 30 % of the way to the nearest attack zoom (-13).
    rig->ZoomNearer(0.3f);
    seconds(5.0f);
    // The way from -20 to -13 is 7, and 30 % of it is 2.1, hence -17.9.
    EXPECT_NEAR(distanceZ(), -17.9f, 1e-4f);
    // Unlike ZoomOut above, this starts from where the camera stands, so the distance is unchanged
    // right after the call.
    rig->ZoomOutFromCurrentToPreset();
    EXPECT_NEAR(distanceZ(), -17.9f, 1e-4f);
    seconds(5.0f);
    EXPECT_FLOAT_EQ(distanceZ(), -20.0f);
    // ZoomNearer counts as a zoom in and raises the same event, which makes two of each kind.
    EXPECT_EQ(zoomedIn, 2);
    EXPECT_EQ(zoomedOut, 2);
}

TEST_F(CameraRig, ZoomsRunInRealTimeDuringAPause)
{
    start();
    Time::SetTimeScale(0.0f);
    rig->ZoomIn(-10.0f);
    seconds(5.0f);
    EXPECT_FLOAT_EQ(distanceZ(), -10.0f);
}

// The hero's attacker, which reports every strike.
class Attacker : public Component
{
public:
    QG_COMPONENT(Attacker)
    Event<> MadeSomeAttack;
};

// Puts an attacker and the effects on the started hero. A strike raises the event, and Watch has
// tied the effects to it, so a test needs no real attack.
class AttackZoom : public CameraRig
{
protected:
    void SetUp() override
    {
        CameraRig::SetUp();
        start();
        attacker = hero->AddComponent<Attacker>();
        effects = hero->AddComponent<CameraActionEffects>();
        effects->rig.Reset(rig);
        effects->Watch(*attacker, attacker->MadeSomeAttack);
    }
    void strike() { attacker->MadeSomeAttack.Raise(); }
    Attacker* attacker = nullptr;
    CameraActionEffects* effects = nullptr;
};

TEST_F(AttackZoom, StrikesKeepTheCameraNearAndItZoomsOutSlowlyAfterwards)
{
    float afterFirst = 0.0f, nearest = 0.0f;
    // Four strikes, one second apart, so each comes before the action of the one before it has run
    // out.
    for (int n = 0; n < 4; ++n)
    {
        strike();
        EXPECT_TRUE(effects->HasAction());
        EXPECT_FLOAT_EQ(rig->ZoomDamp(), 0.5f);
        EXPECT_EQ(rig->CurrentZoomType(), GameplayCam::ZoomType::ZoomIn);
        seconds(1.0f);
        EXPECT_TRUE(effects->cameraOnAction);
        nearest = distanceZ();
        if (n == 0)
            afterFirst = nearest;
    }
    // Each strike zooms 30 % of the remaining way towards -13.
    EXPECT_GT(afterFirst, -20.0f);
    EXPECT_GT(nearest, afterFirst + 1.0f);
    // The goals would be -17.9, -16.43, -15.4 and -14.68 if each zoom got there: the steps shrink,
    // and -13 is approached but not reached.
    EXPECT_LT(nearest, -13.0f);

    seconds(1.0f); // 2 s after the last strike: still near
    EXPECT_TRUE(effects->cameraOnAction);
    EXPECT_EQ(rig->CurrentZoomType(), GameplayCam::ZoomType::ZoomIn);
    // That makes 2.6 s since the last strike, so the action ends somewhere between 2 and 2.6 s.
    seconds(0.6f);
    EXPECT_FALSE(effects->HasAction());
    EXPECT_FALSE(effects->cameraOnAction);
    EXPECT_EQ(rig->CurrentZoomType(), GameplayCam::ZoomType::ZoomOut);
    // Half the damping value of the zoom in, which makes the way back slower.
    EXPECT_FLOAT_EQ(rig->ZoomDamp(), 0.25f);
    float turned = distanceZ();
    seconds(1.0f);
    float slowly = distanceZ();
    // One second must show clear movement towards -20 without arriving; the long wait below then
    // lets the zoom finish.
    EXPECT_LT(slowly, turned - 0.3f);
    EXPECT_GT(slowly, -20.0f);
    seconds(40.0f);
    EXPECT_FLOAT_EQ(distanceZ(), -20.0f);
}

TEST_F(AttackZoom, StrikesInACutsceneAreIgnored)
{
    rig->CutsceneGameControl();
    // The strike comes a frame after the switch to the cutscene. Damping 2 and ZoomOut are the
    // values an accepted strike would have replaced by 0.5 and ZoomIn.
    frames(1);
    strike();
    EXPECT_FALSE(effects->HasAction());
    EXPECT_FLOAT_EQ(rig->ZoomDamp(), 2.0f);
    EXPECT_EQ(rig->CurrentZoomType(), GameplayCam::ZoomType::ZoomOut);
}

TEST_F(AttackZoom, WatchingEndsWithEitherSide)
{
    // The effects gone take their handler off the attacker's event.
    EXPECT_EQ(attacker->MadeSomeAttack.Count(), 1u);
    // Removes just the effects; the hero and his attacker live on, so a handler left on the event
    // would be called on a destroyed component.
    world.Destroy(effects);
    frames(1);
    EXPECT_EQ(attacker->MadeSomeAttack.Count(), 0u);

    // The attacker gone first leaves nothing to take off.
    auto* effectsOnly = world.CreateObject("Hero2")->AddComponent<CameraActionEffects>();
    // Any component with an event can be watched, here a FadingSequence with OnFinished.
    auto* attacker = world.CreateObject("Attacker")->AddComponent<FadingSequence>();
    effectsOnly->Watch(*attacker, attacker->OnFinished);
    EXPECT_EQ(attacker->OnFinished.Count(), 1u);
    world.DestroyImmediate(attacker->GetGameObject());
    frames(1);
    // The watched event no longer exists by now, so the effects must notice this and not try to
    // unsubscribe from it.
    world.DestroyImmediate(effectsOnly->GetGameObject());
    frames(1);
}

TEST_F(CameraRig, VignetteFollowsTheSetting)
{
    // The second true proves that the effect can be switched back on after it was off.
    for (bool enabled : {true, false, true})
    {
        options.VignetteEnabled = enabled;
        rig->ApplyVignetteSetting();
        EXPECT_EQ(vignette->Enabled(), enabled);
    }
    options.VignetteEnabled = true;
    start();
    EXPECT_TRUE(vignette->Enabled());
    EXPECT_EQ(rig->Cam(), camera);
}

TEST_F(CameraRig, SnowOnlyOnTheIceLevel)
{
    RenderSettings::Current().fogStartDistance = 0.0f;
    // Set before start(), which is when the snow is kept or removed.
    rig->levelId = 11;
    start();
    EXPECT_TRUE(snow->ActiveSelf());
    // The preset at -20 puts the fog start at 24, and the snow brings it 9 nearer, to 15.
    EXPECT_NEAR(RenderSettings::Current().fogStartDistance, 24.0f - 9.0f, 1e-3f);
}

TEST_F(CameraRig, SnowGoesAtOnceElsewhere)
{
    // A Ref becomes empty when its object is destroyed, so it can be tested after start(), where
    // the plain pointer would dangle.
    Ref<GameObject> effect(snow);
    start();
    EXPECT_FALSE(effect);
    EXPECT_NEAR(RenderSettings::Current().fogStartDistance, 24.0f, 1e-3f);
}

} // namespace
} // namespace qg::test
