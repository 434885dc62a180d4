/*
 * Checks SoundManager from the outside: a test sets options, asks for a clip, loop or music track,
 * advances frames and then reads the backend's play records and the source volumes. Short clips
 * take one of two routes, shared OneShotSound players outside a level and pooled PlaySound objects
 * once enterLevel() has run. Music and ambience run on SoundFader objects, whose fades move during
 * step(), so the order of request, step and check matters. Faders can destroy themselves in a
 * step, which is why tests hold a Ref where they look afterwards.
 */
#include "core/sound/one_shot_sound.h"
#include "core/sound/sound_fader.h"
#include "core/sound/sound_library.h"
#include "core/sound/sound_scheme.h"
#include "engine/assets/resource_store.h"
#include "sound_test_fixture.h"

#include <filesystem>
#include <fstream>

namespace qg
{
namespace
{

using test::MakeClip;
using C = SoundEffectClip;
using Call = NullAudioBackend::Call;

class SoundManagerTest : public test::SoundTest
{
protected:
    std::string clipName(C id) const
    {
        std::string path = SoundEffect::GetPath(id);
        return path.substr(path.find_last_of('/') + 1);
    }
    float clipLength(C id) const
    {
        return SoundLibrary::Instance()->GetAudio(SoundEffect::GetPath(id))->Length();
    }
};

TEST_F(SoundManagerTest, ClipOutsideALevelPlaysOnceIn2DAtEffectsVolume)
{
    options->SetSoundVol(0.6f);
    manager->PlayClip(C::LIFEGLOBE, 0.5f);
    auto plays = backend->PlaysOf("HealthGlobe");
    ASSERT_EQ(plays.size(), 1u);
    // Clip volume times effects volume: 0.5 x 0.6 = 0.3.
    EXPECT_FLOAT_EQ(plays[0].params.volume, 0.3f);
    EXPECT_FALSE(plays[0].params.loop);
    EXPECT_FALSE(plays[0].params.Is3D());

    // Outside a level a position still plays 2D.
    manager->PlayClip(C::LIFEGLOBE, Vec3(4, 0, 4), 1.0f);
    EXPECT_FALSE(backend->PlaysOf("HealthGlobe").back().params.Is3D());

    // These two ids are dropped without a play or a log line; the count of 2 comes from the two
    // calls above.
    LogCapture log;
    manager->PlayClip(C::NONE, 0.8f);
    manager->PlayClip(C::UNDEFINED, 0.8f);
    EXPECT_EQ(backend->Records().size(), 2u);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SoundManagerTest, OneShotPlayersGrowByFiveWhenAllAreBusy)
{
    auto players = [&] { return world.FindObjectsOfType<OneShotSound>(); };
    ASSERT_EQ(players().size(), 5u);
    for (int i = 0; i < 5; ++i)
        manager->PlayClip(C::PLAYER_LEVELUP, 1.0f);
    EXPECT_EQ(players().size(), 5u);
    // The sixth clip finds all five players busy, so five more are made and the first new one,
    // index 5, plays it while index 6 stays idle. The indices count on players being listed in
    // creation order.
    manager->PlayClip(C::LIFEGLOBE, 1.0f);
    auto grown = players();
    ASSERT_EQ(grown.size(), 10u);
    EXPECT_TRUE(grown[5]->Source()->IsPlaying());
    EXPECT_EQ(grown[5]->Source()->Clip()->Name(), "HealthGlobe");
    EXPECT_FALSE(grown[6]->Source()->IsPlaying());
    for (OneShotSound* player : grown)
        EXPECT_TRUE(player->GetGameObject()->PersistsAcrossScenes());
}

TEST_F(SoundManagerTest, SoundSwitchedOffPlaysNothing)
{
    // Inside a level the pool could serve these calls, so zero lends shows that the switch is
    // tested before a sound is borrowed.
    enterLevel();
    options->SetSoundEnabled(false);
    size_t objects = world.ObjectCount();
    ClipPtr clip = MakeClip("step", 0.5f);
    EXPECT_EQ(manager->PlayClip(C::LIFEGLOBE, 1.0f), nullptr);
    EXPECT_EQ(manager->PlayClip(clip, Vec3(1, 0, 1), 1.0f), nullptr);
    EXPECT_EQ(manager->PlayLoop(clip, Vec3(1, 0, 1), 1.0f, 10.0f, nullptr), nullptr);
    EXPECT_TRUE(backend->Records().empty());
    EXPECT_EQ(level.lends, 0);
    EXPECT_EQ(world.ObjectCount(), objects);

    // An ambience loop made while the sound is off starts at its source's own
    // volume: a fader's volume goes on only with the next volume change.
    auto scheme = std::make_shared<SoundScheme>();
    scheme->name = "Ambience/Desert";
    scheme->lists.push_back(SoundItem{SoundType::Custom, 1.0f, {MakeClip("wind", 4.0f, 2)}});
    SoundFader* ambience = manager->CreateSound(scheme, nullptr);
    ambience->Play(true);
    ASSERT_EQ(backend->PlaysOf("wind").size(), 1u);
    EXPECT_FLOAT_EQ(backend->PlaysOf("wind")[0].params.volume, 1.0f);
    options->SetSoundVol(0.5f); // read as 0 while the sound is off
    EXPECT_FLOAT_EQ(volumeOf(ambience->Source()), 0.0f);
    step(3);
    EXPECT_FLOAT_EQ(volumeOf(ambience->Source()), 0.0f);
    options->SetSoundEnabled(true);
    EXPECT_FLOAT_EQ(volumeOf(ambience->Source()), 0.5f);
}

TEST_F(SoundManagerTest, InALevelClipsPlayOnPooledSoundsAt2DOr3D)
{
    enterLevel();
    // Exactly zero counts as no position: the sound goes 2D at the listener, under the manager's
    // container.
    PlaySound* flat = manager->PlayClip(C::LIFEGLOBE, Vec3(0, 0, 0), 1.0f);
    ASSERT_NE(flat, nullptr);
    EXPECT_EQ(flat->GetTransform()->Position(), LISTENER);
    EXPECT_EQ(flat->GetTransform()->Parent(), manager->SoundContainer());
    EXPECT_FLOAT_EQ(flat->Source()->SpatialBlend(), 0.0f);

    // An offset of 0.001 is already a real position and gives 3D, so the comparison with zero
    // cannot take a wide tolerance.
    PlaySound* placed = manager->PlayClip(C::LIFEGLOBE, Vec3(0, 0, 0.001f), 1.0f);
    ASSERT_NE(placed, nullptr);
    EXPECT_NE(placed, flat);
    EXPECT_EQ(placed->GetTransform()->Position(), Vec3(0, 0, 0.001f));
    EXPECT_FLOAT_EQ(placed->Source()->SpatialBlend(), 1.0f);
    EXPECT_TRUE(backend->PlaysOf("HealthGlobe").back().params.Is3D());
}

TEST_F(SoundManagerTest, PausedGameStillStartsClipsAndStaysPaused)
{
    enterLevel();
    Time::SetTimeScale(0.0f);
    EXPECT_NE(manager->PlayClip(C::LIFEGLOBE, 1.0f), nullptr);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.0f);

    // Also when the pool has nothing to lend.
    level.refuse = true;
    // A scale of 0.25 tells keeping the caller's value apart from setting a fixed 0 or 1.
    Time::SetTimeScale(0.25f);
    EXPECT_EQ(manager->PlayClip(C::LIFEGLOBE, 1.0f), nullptr);
    EXPECT_EQ(level.lends, 2);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.25f);
}

TEST_F(SoundManagerTest, LoopOutsideALevelIsRefused)
{
    LogCapture log;
    EXPECT_EQ(manager->PlayLoop(MakeClip("hum", 1.0f), Vec3(1, 0, 0), 1.0f, 5.0f, nullptr), nullptr);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "Tried to play 'PlaySound' loop in other level than GameLevel"));
    EXPECT_TRUE(backend->Records().empty());
}

TEST_F(SoundManagerTest, RandomClipPicksOneOfTheIds)
{
    manager->PlayRandomClip({}, Vec3(0.0f));
    EXPECT_TRUE(backend->Records().empty());
    manager->PlayRandomClip({C::PLAYER_HIT1, C::PLAYER_HIT2}, Vec3(0.0f));
    ASSERT_EQ(backend->Records().size(), 1u);
    EXPECT_TRUE(backend->Records()[0].clip == "hit1" || backend->Records()[0].clip == "hit2");
    EXPECT_FLOAT_EQ(backend->Records()[0].params.volume, 1.0f);
}

TEST_F(SoundManagerTest, UnreadableClipLogsAndPlaysTheTestSound)
{
    namespace fs = std::filesystem;
    // A separate data directory holds a file at the clip's usual relative path whose content is no
    // wave file, so the file is found but cannot be decoded.
    fs::path dir = fs::temp_directory_path() / "qg_sound_manager_unreadable";
    fs::create_directories(dir / "Sounds/Misc");
    std::ofstream(dir / "Sounds/Misc/HealthGlobe.wav") << "not a wave";
    ResourceStore& store = ResourceStore::Instance();
    fs::path oldData = store.DataDir();
    store.SetDataDir(dir);
    {
        LogCapture log;
        manager->PlayClip(C::LIFEGLOBE, 1.0f);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "HealthGlobe.wav"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "No AudioClip found for: Misc/HealthGlobe"));
    }
    EXPECT_EQ(backend->PlaysOf("testsound").size(), 1u);
    // The store is shared by the whole process. The checks above are EXPECTs, which carry on after
    // a failure, so this restore is still reached; an ASSERT there would return early and leave
    // later tests reading from the temporary directory.
    store.SetDataDir(oldData);
    fs::remove_all(dir);
}

TEST_F(SoundManagerTest, NewMusicFadesTheOldOutOverTwoSeconds)
{
    // The arguments after the id are loop, fade-in seconds and whether to start at once.
    SoundFader* a = manager->PlayMusic(C::MUSIC_ACTI_DustyPaths, true, 0.0f, true);
    step();
    ASSERT_TRUE(a->IsPlaying());
    EXPECT_FLOAT_EQ(a->Volume(), 1.0f);
    Ref<SoundFader> oldTrack(a);
    SoundFader* b = manager->PlayMusic(C::MUSIC_ACTI_DesertCastle, true, 5.0f, true);
    EXPECT_EQ(manager->Music(), b);
    step();
    stepSeconds(1.0f);
    ASSERT_TRUE(oldTrack);
    // About one second in, the old track is halfway through its 2 s and the new one a fifth
    // through its 5 s. The margin takes in the extra single step.
    EXPECT_NEAR(a->Volume(), 0.5f, 0.02f);
    EXPECT_NEAR(b->Volume(), 0.2f, 0.02f);
    stepSeconds(1.1f);
    EXPECT_FALSE(oldTrack); // faded out and removed
    stepSeconds(3.0f);
    EXPECT_FLOAT_EQ(b->Volume(), 1.0f);
    EXPECT_FLOAT_EQ(volumeOf(b->Source()), options->MusicVol());
}

TEST_F(SoundManagerTest, NewMusicWithoutFadeSilencesTheOldAtTheNextFrame)
{
    Ref<SoundFader> a(manager->PlayMusic(C::MUSIC_ACTI_DustyPaths, true, 0.0f, true));
    step();
    SoundFader* b = manager->PlayMusic(C::MUSIC_CHEST, false, 0.0f, true);
    // Without a fade the old track still lives through the call; it goes in the next update.
    ASSERT_TRUE(a);
    step();
    EXPECT_FALSE(a);
    EXPECT_FLOAT_EQ(volumeOf(b->Source()), options->MusicVol());
}

TEST_F(SoundManagerTest, LevelMusicFadesInOverFiveSecondsOnceStarted)
{
    options->SetMusicVol(0.8f);
    SoundFader* music = manager->PlayMusic(C::MUSIC_ACTII_ForestOfThornes, true, 5.0f, false);
    // The fader is not started, so this second does not count towards its fade.
    stepSeconds(1.0f);
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_FLOAT_EQ(music->Volume(), 0.0f);
    manager->StartMusic();
    // Starting leaves the new source at its own full volume; the first fade
    // step puts the fader's on.
    ASSERT_EQ(backend->PlaysOf("0201_forest_of_thorns_music").size(), 1u);
    EXPECT_FLOAT_EQ(backend->PlaysOf("0201_forest_of_thorns_music")[0].params.volume, 1.0f);
    EXPECT_TRUE(backend->PlaysOf("0201_forest_of_thorns_music")[0].params.loop);
    step(); // the clock's first frame of this fade
    EXPECT_LT(volumeOf(music->Source()), 0.02f);
    stepSeconds(2.5f);
    EXPECT_NEAR(music->Volume(), 0.5f, 0.02f);
    // Half of the fade times the music volume: 0.5 x 0.8 = 0.4.
    EXPECT_NEAR(volumeOf(music->Source()), 0.4f, 0.02f);
    stepSeconds(2.6f);
    EXPECT_FLOAT_EQ(music->Volume(), 1.0f);
    EXPECT_FLOAT_EQ(volumeOf(music->Source()), 0.8f);
}

TEST_F(SoundManagerTest, WinStingerFollowsTheLevelMusicAndRemovesItself)
{
    enterLevel();
    Ref<SoundFader> levelMusic(manager->PlayMusic(C::MUSIC_ACTI_DustyPaths, true, 0.0f, true));
    step(2);
    manager->TriggerEventSuccess();
    SoundFader* stinger = manager->MusicStinger();
    ASSERT_NE(stinger, nullptr);
    EXPECT_EQ(manager->Music(), stinger);
    EXPECT_EQ(stinger->GetGameObject()->Name(), "SoundFader_MUSIC_ACTI_Stinger_win");
    EXPECT_TRUE(stinger->IsPlaying());
    EXPECT_FALSE(stinger->Source()->Loop());
    step();
    EXPECT_FLOAT_EQ(volumeOf(stinger->Source()), options->MusicVol());
    stepSeconds(0.25f);
    ASSERT_TRUE(levelMusic);
    // Half gone after about a quarter of a second: under a stinger the level music leaves in
    // roughly 0.5 s, not in the 2 s of a normal track change.
    EXPECT_NEAR(levelMusic->Volume(), 0.5f, 0.08f);
    stepSeconds(0.35f);
    EXPECT_FALSE(levelMusic);

    Ref<SoundFader> stingerRef(stinger);
    // Part of the stinger has already played, so waiting its full length passes the end; the two
    // steps give the fader updates in which to notice and remove itself.
    stepSeconds(clipLength(C::MUSIC_ACTI_Stinger_win));
    step(2);
    EXPECT_FALSE(stingerRef);
    // The manager lets go of the finished stinger and does not go back to the level music.
    EXPECT_EQ(manager->Music(), nullptr);
    EXPECT_EQ(backend->PlaysOf("qg_music_actI_victory_stinger").size(), 1u);
}

TEST_F(SoundManagerTest, StingersOnlyInsideALevel)
{
    manager->TriggerEventPlayerDeath();
    EXPECT_EQ(manager->MusicStinger(), nullptr);
    enterLevel();
    manager->TriggerEventPlayerDeath();
    ASSERT_NE(manager->MusicStinger(), nullptr);
    EXPECT_EQ(backend->PlaysOf("qg_music_actI_death_stinger").size(), 1u);
}

TEST_F(SoundManagerTest, ALevelWithoutStingersPlaysNoneAndLogsNoError)
{
    enterLevel();
    level.stingers = false;
    LogCapture log;
    manager->TriggerEventSuccess();
    manager->TriggerEventPlayerDeath();
    EXPECT_EQ(manager->MusicStinger(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(SoundManagerTest, MenuThemePlaysOnceUntilStopped)
{
    manager->PlayMenuMusic();
    SoundFader* theme = manager->MenuMusic();
    ASSERT_NE(theme, nullptr);
    EXPECT_TRUE(theme->IsPlaying());
    EXPECT_TRUE(theme->GetGameObject()->PersistsAcrossScenes() ||
                theme->GetTransform()->Parent() == manager->MusicContainer());
    manager->PlayMenuMusic();
    EXPECT_EQ(manager->MenuMusic(), theme);
    EXPECT_EQ(backend->PlaysOf("qg_music_main_menue").size(), 1u);
    manager->StopMusic(1.0f);
    // The manager forgets the theme at once although its one-second fade has yet to run, so the
    // next request makes a new fader. No step comes in between, so the old one still exists and
    // the pointers compare as two live objects.
    EXPECT_EQ(manager->MenuMusic(), nullptr);
    manager->PlayMenuMusic();
    EXPECT_NE(manager->MenuMusic(), theme);
    EXPECT_EQ(backend->PlaysOf("qg_music_main_menue").size(), 2u);
}

TEST_F(SoundManagerTest, VolumeChangesReachMusicAndSoundsAtOnceEvenPaused)
{
    SoundFader* music = manager->PlayMusic(C::MUSIC_ACTI_DustyPaths, true, 0.0f, true);
    SoundFader* loop = manager->CreateSound(C::AMBIENT_DESERTWIND, nullptr);
    loop->Play(true);
    step(2);
    Time::SetTimeScale(0.0f);
    // No step comes between these setters and the checks, so the new volumes must reach the
    // sources inside the setter calls, not in a later update.
    options->SetMusicVol(0.2f);
    options->SetSoundVol(0.3f);
    EXPECT_FLOAT_EQ(volumeOf(music->Source()), 0.2f);
    EXPECT_FLOAT_EQ(volumeOf(loop->Source()), 0.3f);
    options->SetMusicEnabled(false);
    EXPECT_FLOAT_EQ(volumeOf(music->Source()), 0.0f);
}

TEST_F(SoundManagerTest, FadedSoundsAre2DWithoutParentAnd3DUnderOne)
{
    GameObject* orb = world.CreateObject("Orb");
    orb->GetTransform().SetPosition(Vec3(3, 1, 3));
    // The parent decides both placement and blend: null gives 2D under the manager's container, a
    // transform gives 3D at that transform's position.
    SoundFader* flat = manager->CreateSound(C::AMBIENT_FOREST, nullptr);
    SoundFader* attached = manager->CreateSound(C::E_SHAMANBOSS_PROJECTILE, &orb->GetTransform());
    EXPECT_EQ(flat->GetGameObject()->Name(), "SoundFader_AMBIENT_FOREST");
    EXPECT_EQ(flat->GetTransform()->Parent(), manager->SoundContainer());
    EXPECT_FLOAT_EQ(flat->Source()->SpatialBlend(), 0.0f);
    EXPECT_EQ(attached->GetTransform()->Parent(), &orb->GetTransform());
    EXPECT_EQ(attached->GetTransform()->Position(), Vec3(3, 1, 3));
    EXPECT_FLOAT_EQ(attached->Source()->SpatialBlend(), 1.0f);
    EXPECT_FALSE(flat->IsPlaying());
    EXPECT_FLOAT_EQ(flat->Volume(), 1.0f);
    EXPECT_EQ(manager->Sounds().size(), 2u);

    // Reset destroys the object as well as emptying the list; the lookup by name finds nothing
    // without a step between.
    manager->Reset();
    EXPECT_TRUE(manager->Sounds().empty());
    EXPECT_EQ(world.Find("SoundFader_AMBIENT_FOREST"), nullptr);
}

TEST_F(SoundManagerTest, StopAllFadesEverythingOut)
{
    SoundFader* loop = manager->CreateSound(C::AMBIENT_CAVES, nullptr);
    loop->Play(true);
    Ref<SoundFader> music(manager->PlayMusic(C::MUSIC_ACTIII_Caves, true, 0.0f, true));
    step(2);
    manager->StopAll(1.0f);
    EXPECT_EQ(manager->Music(), nullptr);
    // 1.2 s covers the one-second fade. The music removes itself at silence, whereas the sound
    // from CreateSound stays tracked.
    stepSeconds(1.2f);
    EXPECT_FALSE(music);
    EXPECT_FLOAT_EQ(loop->Volume(), 0.0f); // silent, kept
    EXPECT_EQ(manager->Sounds().size(), 1u);
}

TEST_F(SoundManagerTest, SceneLoadStartsAFreshSoundsContainer)
{
    manager->CreateSound(C::AMBIENT_CAVES, nullptr);
    Transform* before = manager->SoundContainer();
    // The loader adds nothing and reports success, so a container found afterwards was not put
    // there by the scene.
    world.SetSceneLoader([](World&, const std::string&) { return true; });
    world.LoadScene("MainMenu");
    step();
    EXPECT_NE(manager->SoundContainer(), nullptr);
    // The old container may be gone by now, so its pointer is compared but must not be
    // dereferenced.
    EXPECT_NE(manager->SoundContainer(), before);
    EXPECT_TRUE(manager->Sounds().empty());
    EXPECT_EQ(SoundManager::Instance(), manager);
}

} // namespace
} // namespace qg
