/*
 * Runs a SoundFader frame by frame against a recording audio backend and checks when its volume
 * moves and when it removes itself. A test sets volumes, a fade and the play state, then calls
 * step(), because a fade advances during updates and not inside FadeTo. The source gets volume
 * times master volume times the chosen entry's volume, pushed by a setter or a fade step, not by
 * Play.
 */
#include "core/sound/sound_fader.h"
#include "core/sound/sound_scheme.h"
#include "sound_test_fixture.h"

namespace qg
{
namespace
{

using test::MakeClip;

class SoundFaderTest : public test::SoundTest
{
protected:
    // The default ten seconds outlast the fades below, so a clip running out cannot be mistaken
    // for a fade ending.
    SoundFader* makeFader(float seconds = 10.0f)
    {
        SoundFader* f = world.CreateObject("fader")->AddComponent<SoundFader>();
        f->SetClip(MakeClip("tone", seconds), false);
        return f;
    }
    int removals = 0;
};

TEST_F(SoundFaderTest, FadeStepsByRealFrameTimeAndEndsOnTheTarget)
{
    SoundFader* f = makeFader();
    f->SetVolume(1.0f);
    f->Play(true);
    step();
    f->FadeTo(0.0f, 2.0f);
    EXPECT_FLOAT_EQ(f->Volume(), 1.0f); // nothing until the next update
    step();
    // One step is 1/30 s, so a two-second fade from 1 to 0 moves by (1/30) / 2 = 1/60.
    EXPECT_NEAR(f->Volume(), 1.0f - 1.0f / 60.0f, 1e-5f);
    Time::SetTimeScale(0.0f); // real time: the fade goes on while paused
    int updates = 1;
    // The cap of 100 ends the loop if the fade stalls; a full run needs 2 s x 30 = 60 updates,
    // counting the one already made.
    while (f->Volume() > 0.0f && updates < 100)
        step(), ++updates;
    EXPECT_NEAR(updates, 60, 1);
    EXPECT_EQ(f->Volume(), 0.0f);
    EXPECT_TRUE(f->IsPlaying()); // silent but kept: not set to remove
    EXPECT_FLOAT_EQ(volumeOf(f->Source()), 0.0f);
}

TEST_F(SoundFaderTest, ZeroDurationJumpsAtTheNextUpdate)
{
    SoundFader* f = makeFader();
    f->SetVolume(0.0f);
    f->Play(false);
    f->FadeTo(1.0f, 0.0f);
    EXPECT_FLOAT_EQ(f->Volume(), 0.0f);
    step();
    EXPECT_FLOAT_EQ(f->Volume(), 1.0f);
}

TEST_F(SoundFaderTest, FadedToSilenceItRemovesItselfOnce)
{
    SoundFader* f = makeFader();
    f->SetRemoveAfterPlaying(true);
    f->SetVolume(1.0f);
    f->Play(true);
    f->AddWillBeRemoved([this](ISoundFader*) { ++removals; });
    // The fader destroys itself during step(), so from there on the test asks the Ref and leaves
    // the raw pointer alone.
    Ref<SoundFader> ref(f);
    f->FadeTo(0.0f, 0.0f);
    step();
    EXPECT_EQ(removals, 1);
    EXPECT_FALSE(ref);
    step(3);
    EXPECT_EQ(removals, 1);
}

TEST_F(SoundFaderTest, FinishedOneShotRemovesItself)
{
    SoundFader* f = makeFader(0.5f);
    f->SetRemoveAfterPlaying(true);
    f->SetVolume(1.0f);
    f->Play(false);
    f->AddWillBeRemoved([this](ISoundFader*) { ++removals; });
    Ref<SoundFader> ref(f);
    // 0.4 s is short of the 0.5 s clip; the next 0.2 s carries it past the end.
    stepSeconds(0.4f);
    EXPECT_TRUE(ref);
    stepSeconds(0.2f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(removals, 1);
}

TEST_F(SoundFaderTest, StoppedFaderHoldsItsVolumeUntilPlayed)
{
    SoundFader* f = makeFader();
    f->SetVolume(1.0f);
    f->FadeTo(0.0f, 1.0f);
    // Ten frames are a third of a second; a running fade would already be near 0.67.
    step(10);
    EXPECT_FLOAT_EQ(f->Volume(), 1.0f);
    f->Play(true);
    step(2);
    EXPECT_LT(f->Volume(), 1.0f);
}

// Starting does not apply the volume: a new source plays at full volume
// until the fader next applies its own, by a fade step or a volume change.
TEST_F(SoundFaderTest, StartsAtTheSourceVolumeUntilTheVolumeIsNextApplied)
{
    SoundFader* steady = makeFader();
    steady->SetMasterVolume(0.5f);
    steady->SetVolume(0.4f); // set while stopped: the source has not heard of it
    steady->Play(true);
    auto plays = backend->PlaysOf("tone");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_FLOAT_EQ(plays[0].params.volume, 1.0f);
    step(3); // no fade under way: nothing applies it
    EXPECT_FLOAT_EQ(volumeOf(steady->Source()), 1.0f);
    // The value is unchanged, yet the setter must still push 0.4 x 0.5 = 0.2 to the source.
    steady->SetMasterVolume(0.5f);
    EXPECT_FLOAT_EQ(volumeOf(steady->Source()), 0.2f);

    SoundFader* fading = makeFader();
    fading->SetVolume(0.0f);
    fading->FadeTo(1.0f, 1.0f);
    fading->Play(true);
    EXPECT_FLOAT_EQ(volumeOf(fading->Source()), 1.0f);
    step();
    EXPECT_NEAR(volumeOf(fading->Source()), 1.0f / 30.0f, 1e-5f) << "the first fade step applies it";
}

TEST_F(SoundFaderTest, SetEntryVolumeScalesTheOutput)
{
    auto scheme = std::make_shared<SoundScheme>();
    scheme->lists.push_back(SoundItem{SoundType::Custom, 0.5f, {MakeClip("orb", 3.0f)}});
    SoundFader* f = world.CreateObject("orb")->AddComponent<SoundFader>();
    f->SetScheme(scheme, false);
    ASSERT_NE(f->Item(), nullptr);
    f->SetMasterVolume(0.8f);
    f->Play(true);
    // Set after Play, so the setter itself reaches the live source.
    f->SetVolume(0.5f);
    EXPECT_FLOAT_EQ(volumeOf(f->Source()), 0.2f); // 0.5 x 0.8 x 0.5
    f->SetVolume(1.0f);
    EXPECT_FLOAT_EQ(volumeOf(f->Source()), 0.4f);
}

} // namespace
} // namespace qg
