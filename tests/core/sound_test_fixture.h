#pragma once

#include "core/helpers/custom_time.h"
#include "core/helpers/game_object_pool.h"
#include "core/records/options.h"
#include "core/records/save_game.h"
#include "core/sound/play_sound.h"
#include "core/sound/sound_level.h"
#include "core/sound/sound_manager.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

#include <memory>

namespace qg::test
{

inline ClipPtr MakeClip(const std::string& name, float seconds, int channels = 1)
{
    return AudioClip::FromSamples(name, channels, 1000,
                                  std::vector<int16_t>(size_t(seconds * 1000.0f) * size_t(channels)));
}

// A level whose pooled sounds come from a pool of a sound template.
class TestSoundLevel : public SoundLevel
{
public:
    TestSoundLevel() : templateObject("Sound")
    {
        templateObject.AddComponent<AudioSource>();
        templateObject.AddComponent<PlaySound>();
        pool = std::make_unique<GameObjectPool>(&templateObject, nullptr);
    }
    PlaySound* LendSound(const Vec3& position, Transform* parent) override
    {
        ++lends;
        if (refuse)
            return nullptr;
        auto* sound = dynamic_cast<PlaySound*>(pool->Pop(position));
        if (sound && sound->GetTransform()->Parent() != parent)
            sound->GetTransform()->SetParent(parent);
        return sound;
    }
    SoundEffectClip GetStinger(SoundEffectClip stinger) override
    {
        if (!stingers)
            return SoundEffectClip::UNDEFINED;
        return stinger == SoundEffectClip::MUSIC_STINGER_WIN ? SoundEffectClip::MUSIC_ACTI_Stinger_win
                                                             : SoundEffectClip::MUSIC_ACTI_Stinger_death;
    }

    GameObject templateObject;
    std::unique_ptr<GameObjectPool> pool;
    bool refuse = false;
    bool stingers = true; // false: a level with no music of its own
    int lends = 0;
};

// A world with a null audio device, a listener, settings and the manager.
class SoundTest : public ::testing::Test
{
protected:
    static constexpr float FRAME = 1.0f / 30.0f;

    void SetUp() override
    {
        Time::Reset();
        Random::Global().Seed(7);
        backend = static_cast<NullAudioBackend*>(&AudioDevice::Install(std::make_unique<NullAudioBackend>()));
        AudioDevice::Attach(world);
        CustomTime::Instance(); // the game's clock for fades, made at start as the game does
        GameObject* ears = world.CreateObject("Main Camera");
        ears->AddComponent<AudioListener>();
        ears->GetTransform().SetPosition(LISTENER);
        options = std::make_unique<Options>(saveGame);
        manager = SoundManager::Instance();
        manager->SetOptions(options.get());
        // The start-up clips play silently; let them end.
        stepSeconds(1.5f);
        backend->ClearRecords();
    }
    void TearDown() override
    {
        manager->SetLevel(nullptr);
        manager->SetOptions(nullptr);
        Time::Reset();
    }

    void step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
            world.Step(FRAME);
    }
    void stepSeconds(float seconds) { step(int(seconds / FRAME + 0.5f)); }
    void enterLevel() { manager->SetLevel(&level); }

    // The device's volume of a source now.
    float volumeOf(const AudioSource* source) const
    {
        const auto* voice = backend->Voice(source->Voice());
        return voice ? voice->params.volume : -1.0f;
    }

    static inline const Vec3 LISTENER{0.0f, 12.0f, -8.0f};

    // The world goes first, while the settings and the pool still live.
    SaveGame saveGame;
    std::unique_ptr<Options> options;
    TestSoundLevel level;
    World world;
    NullAudioBackend* backend = nullptr;
    SoundManager* manager = nullptr;
};

} // namespace qg::test
