/*
 * Runs the OpenAL backend directly, without a World or sources, through the life of its voices:
 * create, set a clip and parameters, play, update, destroy. Where no device can be opened the
 * first two tests skip themselves rather than fail. The second one fills the device with voices to
 * see how refusal and reuse work, and depends on real time passing while a clip plays. The last
 * goes through AudioDevice::Open in a child process to check the fallback.
 */
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/clip_synth.h"
#include "engine/audio/openal_audio_backend.h"
#include "engine/core/log.h"

#include <AL/al.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace qg
{
namespace
{

// CI runs this with ALSOFT_DRIVERS=null, so OpenAL Soft mixes into nothing.
TEST(OpenALAudioBackend, PlaysAClipAndAStreamOnTheDevice)
{
    std::unique_ptr<OpenALAudioBackend> backend;
    {
        LogCapture log;
        backend = OpenALAudioBackend::Open();
    }
    if (!backend)
        GTEST_SKIP() << "no OpenAL device";

    VoiceId effect = backend->CreateVoice();
    if (backend->HasEfx())
    {
        // alGetError() reports and clears an error recorded earlier, so the check comes straight
        // after CreateVoice(), before other calls can leave one of their own.
        EXPECT_EQ(alGetError(), AL_NO_ERROR) << "the voice's send to the reverb is refused";
    }
    backend->SetClip(effect, ClipSynth::Synthesize("Sounds/PlayerSounds/Dwarf/hit1"));
    VoiceParams p;
    p.volume = 0.5f;
    p.spatialBlend = 1.0f;
    p.position = Vec3(3, 0, 0);
    p.minDistance = 10.0f;
    p.maxDistance = 15.0f;
    backend->SetParams(effect, p);
    backend->Play(effect);
    EXPECT_TRUE(backend->IsPlaying(effect));
    backend->Pause(effect);
    // Paused still counts as playing; it takes Stop() to end it.
    EXPECT_TRUE(backend->IsPlaying(effect));
    backend->Stop(effect);
    EXPECT_FALSE(backend->IsPlaying(effect));

    VoiceId music = backend->CreateVoice();
    // This path gives a long streamed clip, so the voice is fed piece by piece, and the updates
    // below keep it going.
    backend->SetClip(music, ClipSynth::Synthesize("Sounds/LevelMusic/0101_dusty_paths_music"));
    VoiceParams loop;
    loop.loop = true;
    backend->SetParams(music, loop);
    backend->Play(music);
    ReverbZoneId zone = backend->CreateReverbZone(ReverbZoneParams{});
    for (int i = 0; i < 5; ++i)
        backend->Update(1.0f / 30.0f);
    EXPECT_TRUE(backend->IsPlaying(music));
    // The zone and both voices are destroyed while the music still plays, so this also covers
    // letting go of a voice in use.
    backend->DestroyReverbZone(zone);
    backend->DestroyVoice(music);
    backend->DestroyVoice(effect);
}

// The device has a fixed number of sources: past them a voice is refused
// with one warning, and a one-shot let go while it plays keeps its source
// until it has played out.
TEST(OpenALAudioBackend, RefusesVoicesPastItsSourcesAndLetsAOneShotPlayOut)
{
    LogCapture log;
    std::unique_ptr<OpenALAudioBackend> backend = OpenALAudioBackend::Open();
    if (!backend)
        GTEST_SKIP() << "no OpenAL device";
    ASSERT_GT(backend->VoiceLimit(), 0u);
    std::vector<VoiceId> voices;
    // The upper bound keeps the loop finite should no voice ever be refused; the ASSERT_LT below
    // then reports it.
    for (size_t i = 0; i < backend->VoiceLimit() + 100; ++i)
    {
        VoiceId v = backend->CreateVoice();
        if (!v)
            break;
        voices.push_back(v);
    }
    EXPECT_GE(voices.size(), backend->VoiceLimit());
    ASSERT_LT(voices.size(), backend->VoiceLimit() + 100);
    EXPECT_EQ(backend->CreateVoice(), 0u);
    // Two calls have been refused by now, the one that ended the loop and the one just above, but
    // a single warning is logged.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no more voices"));

    // 800 frames at 8000 a second make a sound of 0.1 s, long enough to be still playing when its
    // voice is destroyed two lines on.
    backend->SetClip(voices[0], AudioClip::FromSamples("blip", 1, 8000, std::vector<int16_t>(800, 1000)));
    backend->Play(voices[0]);
    backend->DestroyVoice(voices[0]);
    EXPECT_EQ(backend->CreateVoice(), 0u) << "the playing one-shot's source was taken from it";
    // This voice was never played, so nothing holds its source back.
    backend->DestroyVoice(voices[1]);
    voices[1] = backend->CreateVoice();
    EXPECT_NE(voices[1], 0u) << "a silent voice's source is free at once";
    // The device plays in real time, so the test has to sleep; passing a time to Update() does not
    // hurry the sound. 100 rounds of at least 10 ms give the 0.1 s clip a second or more to
    // finish.
    for (int i = 0; i < 100; ++i)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        backend->Update(0.01f);
        if (VoiceId v = backend->CreateVoice())
        {
            voices[0] = v;
            break;
        }
    }
    EXPECT_NE(voices[0], voices[1]) << "the one-shot's source never came back";
    for (VoiceId v : voices)
        backend->DestroyVoice(v);
}

} // namespace
} // namespace qg

namespace qg
{
namespace
{

// Without a sound device the game warns once and goes on silently. Runs in a
// fresh process, since OpenAL reads its driver list only once.
TEST(OpenALAudioBackendDeathTest, NoDeviceWarnsAndFallsBackToTheNullBackend)
{
    // In this style the child starts the test program afresh instead of going on from a fork, so
    // the driver variable is set before OpenAL reads it there.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The block runs in the child, where the parent can see neither the log nor the backend. The
    // exit code carries the result: 0 when the null backend was chosen and the warning logged, 1
    // otherwise.
    EXPECT_EXIT(
        {
            setenv("ALSOFT_DRIVERS", "no_such_driver", 1);
            LogCapture log;
            AudioBackend& backend = AudioDevice::Open(AudioDevice::Kind::OpenAL);
            bool fellBack = std::string(backend.Name()) == "null" &&
                            log.Contains(LogLevel::Warning, "No audio device found");
            std::exit(fellBack ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace qg
