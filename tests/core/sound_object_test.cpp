/*
 * Plays sounds from game objects on a null audio device, then checks the plays it recorded, the
 * voices still sounding and how many sounds the pool has lent out. SetUp gives the tests an
 * entered level, an effects volume of 0.5 and one shared sound set, so expected volumes are an
 * entry's volume times 0.5, doubled for one-channel clips started with the handler's Play. Time
 * moves only when a test steps the world in frames of 1/30 s, so the end of a clip and its return
 * to the pool show only after stepping.
 */
#include "core/sound/audio_handler.h"
#include "core/sound/moving_audio.h"
#include "core/sound/play_single_sound.h"
#include "core/sound/scene_audio_loop.h"
#include "core/sound/sound_fader.h"
#include "core/sound/sound_scheme.h"
#include "sound_test_fixture.h"

namespace qg
{
namespace
{

using test::MakeClip;

class ObjectSoundTest : public test::SoundTest
{
protected:
    void SetUp() override
    {
        // The base comes first: it makes the device, the options and the manager used below, and
        // clears the records, so play counts start at zero.
        SoundTest::SetUp();
        enterLevel();
        // Half volume keeps a doubled one-channel clip in range: 0.8 x 2 x 0.5 is 0.8, where full
        // volume would ask for 1.6.
        options->SetSoundVol(0.5f);
        scheme = std::make_shared<SoundScheme>();
        scheme->name = "Units/Trolls";
        // The entries differ where the tests need it: two Hit entries show which one is picked,
        // Hit and Death share a volume but not a channel count, and Attack is an entry with
        // nothing to play.
        scheme->lists = {
            SoundItem{SoundType::Hit, 0.8f, {MakeClip("hitMono", 1.0f, 1)}},
            SoundItem{SoundType::Hit, 0.3f, {MakeClip("hitSecond", 1.0f, 1)}},
            SoundItem{SoundType::Death, 0.8f, {MakeClip("deathStereo", 1.0f, 2)}},
            SoundItem{SoundType::Custom, 0.6f, {MakeClip("run", 3.0f, 1)}},
            SoundItem{SoundType::Attack, 1.0f, {}},
        };
        unit = world.CreateObject("Troll");
        unit->GetTransform().SetPosition(Vec3(5, 0, 5));
        handler = unit->AddComponent<AudioHandler>();
        handler->SetSounds(scheme);
    }

    // A unit with the running loop, moving as movement says.
    MovingAudio* runner(const MovingAudio::Movement& movement)
    {
        auto* moving = world.CreateObject("Runner")->AddComponent<MovingAudio>();
        moving->SetSounds(scheme);
        // Captured by reference, so a test changes the runner's movement by writing to its own
        // variable, which must live as long as the world is stepped.
        moving->movingObj = [&movement] { return movement; };
        return moving;
    }

    std::shared_ptr<SoundScheme> scheme;
    // The world owns both objects; these are plain pointers into it.
    GameObject* unit = nullptr;
    AudioHandler* handler = nullptr;
};

TEST_F(ObjectSoundTest, PooledSoundReturnsAfterItsClipLengthPlusATenth)
{
    PlaySound* sound = manager->PlayClip(MakeClip("blip", 1.0f), Vec3(1, 0, 1), 1.0f);
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(level.pool->LentCount(), 1u);
    stepSeconds(1.0f);
    EXPECT_EQ(level.pool->LentCount(), 1u);
    EXPECT_FALSE(sound->IsPlaying()); // the clip is over, the margin is not
    // Four frames add 0.133 s, which passes the margin of 0.1 s; three would land right on it.
    step(4);
    EXPECT_EQ(level.pool->LentCount(), 0u);
    EXPECT_EQ(level.pool->IdleCount(), 1u);
    EXPECT_FALSE(sound->GetGameObject()->ActiveSelf());
    EXPECT_EQ(sound->Source()->Clip(), nullptr);

    // The next clip reuses it; its wait runs on game time, held while paused.
    EXPECT_EQ(manager->PlayClip(MakeClip("blip", 1.0f), Vec3(1, 0, 1), 1.0f), sound);
    // With the scale at 0, frames worth 3 s add no game time. If they counted, they would be well
    // past the wait of 1.1 s.
    Time::SetTimeScale(0.0f);
    stepSeconds(3.0f);
    EXPECT_EQ(level.pool->LentCount(), 1u);
    Time::SetTimeScale(1.0f);
    stepSeconds(1.2f);
    EXPECT_EQ(level.pool->LentCount(), 0u);
}

TEST_F(ObjectSoundTest, LoopPlaysForItsTimeAndLogs)
{
    LogCapture log;
    // The clip of 0.5 s has to repeat to fill 2.5 s. Its one channel is not doubled here: 0.5 x
    // 0.5 is 0.25.
    PlaySound* sound = manager->PlayLoop(MakeClip("hum", 0.5f), Vec3(2, 0, 2), 0.5f, 2.5f, nullptr);
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Message, "Play Audio Loop hum for 2.5 seconds"));
    EXPECT_TRUE(sound->Source()->Loop());
    EXPECT_FLOAT_EQ(volumeOf(sound->Source()), 0.25f);
    stepSeconds(2.4f);
    EXPECT_TRUE(sound->IsPlaying());
    stepSeconds(0.2f);
    EXPECT_FALSE(sound->IsPlaying());
    EXPECT_EQ(level.pool->IdleCount(), 1u);
}

TEST_F(ObjectSoundTest, OneChannelClipsPlayAtTwiceTheEntryVolume)
{
    handler->Play(SoundType::Hit, true);
    handler->Play(SoundType::Death, true);
    auto mono = backend->PlaysOf("hitMono");
    auto stereo = backend->PlaysOf("deathStereo");
    ASSERT_EQ(mono.size(), 1u);
    ASSERT_EQ(stereo.size(), 1u);
    EXPECT_FLOAT_EQ(mono[0].params.volume, 0.8f);   // 0.8 x 2 x 0.5
    EXPECT_FLOAT_EQ(stereo[0].params.volume, 0.4f); // 0.8 x 0.5
    EXPECT_TRUE(mono[0].params.Is3D());
    EXPECT_EQ(mono[0].params.position, Vec3(5, 0, 5));
}

TEST_F(ObjectSoundTest, FirstEntryOfAKindWinsAndMissingKindsAreSilent)
{
    LogCapture log;
    // Ten plays make a random choice between the two Hit entries show up: with even odds it would
    // pass unnoticed only once in 1024 runs.
    for (int i = 0; i < 10; ++i)
        handler->Play(SoundType::Hit, true);
    handler->Play(SoundType::Attack, true); // entry without clips
    handler->Play(SoundType::Spell, true);  // no entry
    EXPECT_EQ(backend->PlaysOf("hitMono").size(), 10u);
    EXPECT_TRUE(backend->PlaysOf("hitSecond").empty());
    // The total over all clip names proves that the last two calls started nothing. They also log
    // nothing, unlike a handler that has no set at all.
    EXPECT_EQ(backend->Records().size(), 10u);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ObjectSoundTest, OnlyTheLastSoundIsCurrentAndStopped)
{
    handler->Play(SoundType::Hit, true);
    PlaySound* first = handler->CurrentSound();
    handler->Play(SoundType::Death, true);
    PlaySound* second = handler->CurrentSound();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    // Stop reaches only the sound started last. The earlier hit is no longer tracked and plays to
    // its end.
    handler->Stop();
    EXPECT_EQ(handler->CurrentSound(), nullptr);
    EXPECT_FALSE(second->IsPlaying());
    EXPECT_TRUE(first->IsPlaying());
    // By now the hit has gone back to the pool too, and the return of an untracked sound must not
    // change the current one.
    stepSeconds(1.2f);
    EXPECT_EQ(handler->CurrentSound(), nullptr);
}

TEST_F(ObjectSoundTest, CurrentSoundClearsWhenItReturns)
{
    handler->Play(SoundType::Death, true);
    ASSERT_NE(handler->CurrentSound(), nullptr);
    // The clip of 1 s and its margin are over. A pointer kept beyond this would name a sound that
    // the pool may already have lent to someone else.
    stepSeconds(1.2f);
    EXPECT_EQ(handler->CurrentSound(), nullptr);
}

TEST_F(ObjectSoundTest, Forced2DPlaysAtTheListener)
{
    handler->force2DSound = true;
    // The position passed in loses to the flag: the sound is placed at the listener, not at (9, 0,
    // 9).
    handler->Play(SoundType::Death, Vec3(9, 0, 9));
    auto plays = backend->PlaysOf("deathStereo");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_FALSE(plays[0].params.Is3D());
    EXPECT_EQ(handler->CurrentSound()->GetTransform()->Position(), LISTENER);
}

TEST_F(ObjectSoundTest, HandlerWithoutSetWarnsEachTime)
{
    AudioHandler* bare = world.CreateObject("Gate")->AddComponent<AudioHandler>();
    LogCapture log;
    bare->Play(SoundType::Open, true);
    bare->PlayLoop(SoundType::Open, 3.0f);
    // One warning from Play and one from PlayLoop: the message is not held back after the first
    // time.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "SoundScheme missing"));
    EXPECT_TRUE(backend->Records().empty());
}

TEST_F(ObjectSoundTest, RunningLoopFollowsRunsAndRestartsAfter120Seconds)
{
    MovingAudio::Movement movement{3.0f, false};
    MovingAudio* moving = runner(movement);
    step();
    PlaySound* loop = moving->CurrentSound();
    ASSERT_NE(loop, nullptr);
    // As a child of the runner, the loop moves along with it.
    EXPECT_EQ(loop->GetTransform()->Parent(), moving->GetTransform());
    EXPECT_FLOAT_EQ(volumeOf(loop->Source()), 0.3f); // 0.6 x 0.5, never doubled
    EXPECT_EQ(backend->PlaysOf("run").size(), 1u);

    // Only speeds on either side of the running threshold are used, 0.5 and 3, so the test doesn't
    // fix the exact limit.
    movement.speed = 0.5f;
    step();
    EXPECT_EQ(moving->CurrentSound(), nullptr);
    movement.speed = 3.0f;
    step();
    EXPECT_EQ(backend->PlaysOf("run").size(), 2u);

    // Stepping in place is not running.
    movement.stepping = true;
    step();
    EXPECT_EQ(moving->CurrentSound(), nullptr);
    movement.stepping = false;
    step();
    EXPECT_EQ(backend->PlaysOf("run").size(), 3u);
    // The clip of 3 s repeats many times in 119 s without a new record, since a repeat is not a
    // new play. The next 1.2 s bring the loop to 120.2 s, past its restart.
    stepSeconds(119.0f);
    EXPECT_EQ(backend->PlaysOf("run").size(), 3u);
    stepSeconds(1.2f);
    EXPECT_EQ(backend->PlaysOf("run").size(), 4u);
}

// A hit the runner plays becomes its current sound; once it is over the
// loop starts anew in place of the one left playing, and both stop when the
// runner stops: one loop plays at a time, however many hits come between.
TEST_F(ObjectSoundTest, ASoundPlayedWhileRunningLeavesOneLoopPlaying)
{
    MovingAudio::Movement movement{3.0f, false};
    MovingAudio* moving = runner(movement);
    step();
    PlaySound* first = moving->RunningLoop();
    ASSERT_NE(first, nullptr);
    for (int hit = 0; hit < 3; ++hit)
    {
        moving->Play(SoundType::Hit, true);
        EXPECT_NE(moving->CurrentSound(), moving->RunningLoop());
        stepSeconds(1.5f); // the hit is over and back in the pool
        ASSERT_NE(moving->RunningLoop(), nullptr);
        EXPECT_EQ(moving->CurrentSound(), moving->RunningLoop());
        // The new loop must replace the old one in the pool's count. If old loops stayed out, the
        // count would grow to 2, 3 and 4 over the three hits.
        EXPECT_EQ(level.pool->LentCount(), 1u) << "after hit " << hit;
    }
    // One start from the first step and one after each of the three hits.
    EXPECT_EQ(backend->PlaysOf("run").size(), 4u);
    EXPECT_EQ(backend->PlayingVoices().size(), 1u);

    moving->Play(SoundType::Hit, true);
    PlaySound* loop = moving->RunningLoop();
    movement.speed = 0.0f;
    // One frame is enough: the loop and the hit still playing over it both go back at once,
    // without waiting for the clip to end.
    step();
    EXPECT_EQ(moving->RunningLoop(), nullptr);
    EXPECT_FALSE(loop->IsPlaying());
    EXPECT_EQ(level.pool->LentCount(), 0u);
}

TEST_F(ObjectSoundTest, SceneLoopPlaysAtEffectsVolumeAndFollowsIt)
{
    GameObject* spot = world.CreateObject("Waterfall");
    auto* ambience = spot->AddComponent<SceneAudioLoop>();
    ambience->soundScheme = scheme;
    // The set is shared by pointer, so the new list reaches the component, which starts its loop
    // in the first step.
    scheme->lists = {SoundItem{SoundType::Custom, 0.6f, {MakeClip("water", 5.0f, 2)}}};
    step();
    AudioSource* source = ambience->Source();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(source->Loop());
    EXPECT_FLOAT_EQ(source->SpatialBlend(), 1.0f);
    EXPECT_FLOAT_EQ(source->MinDistance(), 10.0f);
    EXPECT_FLOAT_EQ(source->MaxDistance(), 15.0f);
    EXPECT_FLOAT_EQ(backend->PlaysOf("water")[0].params.volume, 0.3f);
    options->SetSoundEnabled(false);
    // Zero means the voice is still there but silent, as volumeOf answers -1 for a source without
    // a voice. That is why the volume can come back without a new play.
    EXPECT_FLOAT_EQ(volumeOf(source), 0.0f);
    options->SetSoundEnabled(true);
    options->SetSoundVol(1.0f);
    EXPECT_FLOAT_EQ(volumeOf(source), 0.6f);
    // The component is gone at once, so the volume change below would call into a dead object if
    // it were still subscribed.
    world.DestroyImmediate(spot);
    options->SetSoundVol(0.2f); // no handler left behind
}

TEST_F(ObjectSoundTest, SingleSoundPlaysItsClipOnItsEvent)
{
    GameObject* button = world.CreateObject("Button");
    auto* single = button->AddComponent<PlaySingleSound>();
    single->clip = SoundEffectClip::LIFEGLOBE;
    // The method is found by its name, as a button's event would do it, and true means that a
    // component took the message.
    EXPECT_TRUE(button->SendMessage("Play"));
    auto plays = backend->PlaysOf("HealthGlobe");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_FLOAT_EQ(plays[0].params.volume, 0.4f); // 0.8 x 0.5
}

} // namespace
} // namespace qg
