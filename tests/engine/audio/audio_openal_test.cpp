#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/clip_synth.h"
#include "engine/audio/openal_audio_backend.h"
#include "engine/core/log.h"

#include <AL/al.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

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
    EXPECT_TRUE(backend->IsPlaying(effect));
    backend->Stop(effect);
    EXPECT_FALSE(backend->IsPlaying(effect));

    VoiceId music = backend->CreateVoice();
    backend->SetClip(music, ClipSynth::Synthesize("Sounds/LevelMusic/0101_dusty_paths_music"));
    VoiceParams loop;
    loop.loop = true;
    backend->SetParams(music, loop);
    backend->Play(music);
    ReverbZoneId zone = backend->CreateReverbZone(ReverbZoneParams{});
    for (int i = 0; i < 5; ++i)
        backend->Update(1.0f / 30.0f);
    EXPECT_TRUE(backend->IsPlaying(music));
    backend->DestroyReverbZone(zone);
    backend->DestroyVoice(music);
    backend->DestroyVoice(effect);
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
    GTEST_FLAG_SET(death_test_style, "threadsafe");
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
