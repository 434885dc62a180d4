/*
 * Drives audio sources through a World stepped at 30 frames a second, with a NullAudioBackend in
 * place of a sound device, and checks what is playing and which sources hold a voice. The two are
 * separate: a source may count as playing without a voice, and its time then runs on with the
 * frames. Play, Stop and deactivation show their effect at once, while moved objects and voices
 * passed between sources are checked after a step. Tests therefore move or change things first,
 * then step, then look at the backend.
 */
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_reverb_zone.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

namespace qg
{
namespace
{

// The rate of 1000 makes lengths easy to follow: 0.5 s is 500 frames. The samples are all zero,
// since nothing here looks at the sound itself.
ClipPtr silentClip(const std::string& name, float seconds, int channels = 1)
{
    return AudioClip::FromSamples(name, channels, 1000,
                                  std::vector<int16_t>(size_t(seconds * 1000) * channels));
}

class AudioDeviceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Time::Reset();
        // The device takes ownership and the fixture keeps a plain pointer for looking inside. The
        // cast is valid because the backend installed here is of that type. A test that installs
        // another backend must no longer look through this pointer.
        backend = static_cast<NullAudioBackend*>(&AudioDevice::Install(std::make_unique<NullAudioBackend>()));
        AudioDevice::Attach(world);
    }
    // A frame is 1/30 s, so 15 steps make half a second.
    void step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
            world.Step(1.0f / 30.0f);
    }
    AudioSource* makeSource(const std::string& name)
    {
        return world.CreateObject(name)->AddComponent<AudioSource>();
    }

    World world;
    NullAudioBackend* backend = nullptr;
};

TEST_F(AudioDeviceTest, OneShotEndsAtItsLengthAndLoopGoesOn)
{
    AudioSource* once = makeSource("once");
    once->SetClip(silentClip("blip", 0.5f));
    AudioSource* loop = makeSource("loop");
    loop->SetClip(silentClip("hum", 0.5f));
    loop->SetLoop(true);
    once->Play();
    loop->Play();
    step(14); // 0.47 s
    EXPECT_TRUE(once->IsPlaying());
    // 16 frames are 0.53 s, just past the clip's 0.5 s.
    step(2);
    EXPECT_FALSE(once->IsPlaying());
    EXPECT_TRUE(loop->IsPlaying());
    loop->Stop();
    EXPECT_FALSE(loop->IsPlaying());
}

TEST_F(AudioDeviceTest, PausedCountsAsPlayingAndHoldsItsTime)
{
    AudioSource* s = makeSource("s");
    s->SetClip(silentClip("blip", 0.2f));
    s->Play();
    s->Pause();
    // A full second passes in pause, five times the clip's length, and none of it may count. After
    // UnPause, 7 frames are 0.23 s, enough to end a clip of 0.2 s.
    step(30);
    EXPECT_TRUE(s->IsPlaying());
    s->UnPause();
    step(7);
    EXPECT_FALSE(s->IsPlaying());
}

TEST_F(AudioDeviceTest, RecordsParamsAtPlayAndFollowsObjects)
{
    GameObject* ears = world.CreateObject("ears");
    ears->AddComponent<AudioListener>();
    ears->GetTransform().SetPosition(Vec3(1, 2, 3));
    AudioSource* s = makeSource("s");
    s->GetTransform()->SetPosition(Vec3(5, 0, 0));
    s->SetClip(silentClip("thud", 1.0f));
    s->SetVolume(0.25f);
    s->SetSpatialBlend(1.0f);
    s->SetMinDistance(10.0f);
    s->SetMaxDistance(15.0f);
    s->Play();
    // The parameters are those set before Play(); no step has run yet.
    auto plays = backend->PlaysOf("thud");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_FLOAT_EQ(plays[0].params.volume, 0.25f);
    EXPECT_TRUE(plays[0].params.Is3D());
    EXPECT_EQ(plays[0].params.position, Vec3(5, 0, 0));
    EXPECT_FLOAT_EQ(plays[0].params.minDistance, 10.0f);
    EXPECT_FLOAT_EQ(plays[0].params.maxDistance, 15.0f);

    s->GetTransform()->SetPosition(Vec3(7, 0, 0));
    // The step carries the new position to the voice already playing, and the listener's position
    // to the backend.
    step();
    EXPECT_EQ(backend->Voice(s->Voice())->params.position, Vec3(7, 0, 0));
    EXPECT_EQ(backend->ListenerPosition(), Vec3(1, 2, 3));
}

TEST_F(AudioDeviceTest, DeactivatingTheObjectStopsItsSource)
{
    AudioSource* s = makeSource("s");
    s->SetClip(silentClip("hum", 1.0f));
    s->SetLoop(true);
    s->Play();
    s->GetGameObject()->SetActive(false);
    // No step in between: the source stops as its object goes inactive, even though it loops.
    EXPECT_FALSE(s->IsPlaying());
}

TEST_F(AudioDeviceTest, ReverbZoneLivesWhileActiveAndReverbSwitches)
{
    GameObject* zoneObj = world.CreateObject("zone");
    zoneObj->GetTransform().SetPosition(Vec3(0, 0, 4));
    zoneObj->AddComponent<AudioReverbZone>();
    step();
    ASSERT_EQ(backend->ReverbZones().size(), 1u);
    EXPECT_EQ(backend->ReverbZones().begin()->second.position, Vec3(0, 0, 4));
    AudioDevice::SetReverbEnabled(false);
    EXPECT_FALSE(backend->ReverbEnabled());
    zoneObj->SetActive(false);
    EXPECT_TRUE(backend->ReverbZones().empty());
}

// A looping 3D source at x, heard from the listener, with a reach of 15 m.
class HearingTest : public AudioDeviceTest
{
protected:
    // The base set-up runs first, so that the device is attached to the world before the listener
    // is added.
    void SetUp() override
    {
        AudioDeviceTest::SetUp();
        ears = world.CreateObject("ears");
        ears->AddComponent<AudioListener>();
    }
    // Returns the source set up but not yet playing. The clip lasts 2 s, which matters when loop
    // is false: it then ends after 60 frames.
    AudioSource* placed(const std::string& name, float x, bool loop = true)
    {
        AudioSource* s = makeSource(name);
        s->GetTransform()->SetPosition(Vec3(x, 0, 0));
        s->SetClip(silentClip(name, 2.0f));
        s->SetLoop(loop);
        s->SetSpatialBlend(1.0f);
        s->SetMinDistance(1.0f);
        s->SetMaxDistance(15.0f);
        return s;
    }
    // Includes one step, since the new distance is acted on during a frame. Each call therefore
    // also moves the playing time on by 1/30 s.
    void listenAt(float x)
    {
        ears->GetTransform().SetPosition(Vec3(x, 0, 0));
        step();
    }

    GameObject* ears = nullptr;
};

TEST_F(HearingTest, ASourceOutOfHearingPlaysOnWithoutAVoiceAndPicksUpItsTime)
{
    AudioSource* far = placed("far", 30.0f);
    far->Play();
    step(15); // 0.5 s on the frame clock
    EXPECT_TRUE(far->IsPlaying());
    // A voice of 0 means the source has none. At 30 m it is beyond its reach of 15 m, so the
    // backend was never asked to play it.
    EXPECT_EQ(far->Voice(), 0u);
    EXPECT_EQ(backend->VoiceCount(), 0u);
    EXPECT_TRUE(backend->PlaysOf("far").empty());

    listenAt(20.0f); // 10 m away: within reach
    ASSERT_NE(far->Voice(), 0u);
    EXPECT_EQ(backend->PlaysOf("far").size(), 1u);
    // The voice starts part of the way into the clip; one begun at the start would show a time
    // near 0.
    EXPECT_NEAR(backend->Voice(far->Voice())->time, 17.0f / 30.0f, 1e-4f); // as far in as the frames

    listenAt(13.5f); // 16.5 m: past the reach, not past the room a held voice keeps
    EXPECT_NE(far->Voice(), 0u);
    // Now 18 m away, beyond the extra room as well. Without that room between gaining and losing a
    // voice, a listener moving about the 15 m mark would have it switched on and off again and
    // again.
    listenAt(12.0f);
    EXPECT_EQ(far->Voice(), 0u);
    EXPECT_EQ(backend->VoiceCount(), 0u);
    EXPECT_TRUE(far->IsPlaying());

    // A 2D source is heard wherever it is.
    AudioSource* music = placed("music", 500.0f);
    // With a spatial blend of 0 distance plays no part, and the voice is there right after Play().
    music->SetSpatialBlend(0.0f);
    music->Play();
    EXPECT_NE(music->Voice(), 0u);
}

TEST_F(HearingTest, TheNearestSourcesHoldTheVoicesTheDeviceHas)
{
    backend->SetVoiceLimit(2);
    AudioSource* music = placed("music", 100.0f);
    music->SetSpatialBlend(0.0f);
    AudioSource* ten = placed("ten", 10.0f);
    AudioSource* two = placed("two", 2.0f, false);
    AudioSource* five = placed("five", 5.0f);
    // Started in an order unlike their distances, so being first to play cannot be what decides.
    // The 2D music keeps a voice although it lies at x 100, and the other goes to the source 2 m
    // away.
    for (AudioSource* s : {ten, music, two, five})
        s->Play();
    step();
    EXPECT_NE(music->Voice(), 0u);
    EXPECT_NE(two->Voice(), 0u);
    EXPECT_EQ(five->Voice(), 0u);
    EXPECT_EQ(ten->Voice(), 0u);
    EXPECT_EQ(backend->VoiceCount(), 2u);
    for (AudioSource* s : {ten, music, two, five})
        EXPECT_TRUE(s->IsPlaying());

    // The one-shot's end gives its voice to the next nearest.
    step(60);
    // 61 frames have passed since Play(), 2.03 s, so the 2 s one-shot is over. The loops go on.
    EXPECT_FALSE(two->IsPlaying());
    EXPECT_EQ(two->Voice(), 0u);
    EXPECT_NE(five->Voice(), 0u);
    EXPECT_EQ(ten->Voice(), 0u);

    // A stopped source gives its voice back at once.
    five->Stop();
    EXPECT_EQ(backend->VoiceCount(), 1u);
    // The freed voice is handed to the remaining source during this step, not by Stop() itself.
    step();
    EXPECT_NE(ten->Voice(), 0u);
}

// A device whose mixer has finished every voice at once, as a real device
// running ahead of the frames may have.
class EagerBackend : public NullAudioBackend
{
public:
    // Any code that asked the device whether a source is done would see it end at once.
    bool IsPlaying(VoiceId) const override { return false; }
};

TEST_F(AudioDeviceTest, PlayingFollowsTheFramesNotTheDevice)
{
    // This replaces the backend made in SetUp, so the test looks at the source alone and leaves
    // the fixture's pointer be.
    AudioDevice::Install(std::make_unique<EagerBackend>());
    AudioSource* once = makeSource("once");
    once->SetClip(silentClip("blip", 0.5f));
    once->Play();
    step(14); // 0.47 s
    EXPECT_TRUE(once->IsPlaying());
    once->Pause();
    step(10);
    EXPECT_TRUE(once->IsPlaying());
    once->UnPause();
    // 14 frames before the pause and 2 after it make 0.53 s; the 10 in between do not count.
    step(2);
    EXPECT_FALSE(once->IsPlaying());
    once->Play();
    once->SetClip(silentClip("other", 0.5f));
    // Giving a playing source another clip ends its playing; it does not go over to the new clip
    // by itself.
    EXPECT_FALSE(once->IsPlaying());
}

TEST_F(AudioDeviceTest, NewBackendGivesSourcesNewVoices)
{
    AudioSource* s = makeSource("s");
    s->SetClip(silentClip("blip", 1.0f));
    s->Play();
    auto* fresh = static_cast<NullAudioBackend*>(&AudioDevice::Install(std::make_unique<NullAudioBackend>()));
    // What was playing ends with the old backend. The source itself lives on, and its next Play()
    // goes to the new one.
    EXPECT_FALSE(s->IsPlaying());
    s->Play();
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_EQ(fresh->PlaysOf("blip").size(), 1u);
}

} // namespace
} // namespace qg
