/*
 * Plays the game's effects, loops and music at the volumes set in the options. Short effects go to
 * a sound object lent by the level, or to a one-shot sound outside a level. Longer sounds and
 * music get a SoundFader each, which the manager follows through weak references and a removal
 * handler, since faders can remove themselves or vanish with their scene. At most one fader is the
 * current music; starting another fades or cuts the one that is playing. Awake must run first, as
 * it makes the containers that the faders are placed under.
 */
#include "core/sound/sound_manager.h"

#include "core/helpers/list_extensions.h"
#include "core/records/options.h"
#include "core/sound/audio_handler.h"
#include "core/sound/moving_audio.h"
#include "core/sound/one_shot_sound.h"
#include "core/sound/play_single_sound.h"
#include "core/sound/play_sound.h"
#include "core/sound/scene_audio_loop.h"
#include "core/sound/sound_fader.h"
#include "core/sound/sound_level.h"
#include "core/sound/sound_library.h"
#include "core/sound/sound_scheme.h"
#include "engine/assets/component_registry.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/singleton_component.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace qg
{

namespace
{
// Runs the rest of a call at time scale 1 at least and restores the old
// scale however the call ends.
class FullTimeScale
{
public:
    // Only a slowed clock is changed: a scale of 0.25 becomes 1 and returns to 0.25 at the end,
    // while a scale of 2 stays as it is.
    FullTimeScale() : old(Time::TimeScale())
    {
        if (old < 1.0f)
            Time::SetTimeScale(1.0f);
    }
    ~FullTimeScale()
    {
        if (old < 1.0f)
            Time::SetTimeScale(old);
    }
    // A copy would put the old scale back a second time when it is destroyed.
    FullTimeScale(const FullTimeScale&) = delete;
    FullTimeScale& operator=(const FullTimeScale&) = delete;

private:
    float old;
};
// T must offer SetSounds, sounds and force2DSound. The "sounds" setter reports failure when the
// handler holds no scheme afterwards.
template <class T> void registerHandler(ComponentRegistry& registry, const char* name)
{
    registry.Register<T>(name)
        .Property("sounds",
                  [](T& handler, std::string_view path)
                  {
                      handler.SetSounds(SoundScheme::Load(std::string(path)));
                      return handler.sounds != nullptr;
                  })
        .Property("force2DSound",
                  [](T& handler, std::string_view text) { return ParseInto(text, handler.force2DSound); });
}
} // namespace

Ref<SoundManager> SoundManager::instance;

void SoundManager::RegisterComponents(ComponentRegistry& registry)
{
    registry.Register<PlaySound>("PlaySound");
    registerHandler<AudioHandler>(registry, "AudioHandler");
    registerHandler<MovingAudio>(registry, "MovingAudio");
    registry.Register<SceneAudioLoop>("SceneAudioLoop")
        .Property("soundScheme",
                  [](SceneAudioLoop& loop, std::string_view path)
                  {
                      loop.soundScheme = SoundScheme::Load(std::string(path));
                      return loop.soundScheme != nullptr;
                  });
    registry.Register<PlaySingleSound>("PlaySingleSound")
        .Property("clip",
                  [](PlaySingleSound& single, std::string_view name)
                  {
                      // An unknown name reports failure and leaves the clip the component already
                      // had.
                      std::optional<SoundEffectClip> clip = SoundEffect::FromName(name);
                      if (clip)
                          single.clip = *clip;
                      return clip.has_value();
                  });
}

SoundManager* SoundManager::Instance()
{
    return FindOrCreateComponent(instance, "SoundManager", true);
}

// The music container is kept across scene loads, so music can play on through a change of scene.
// The sound container belongs to its scene, so the SceneLoaded handler makes a new one and forgets
// the faders listed for the previous scene.
void SoundManager::Awake()
{
    instance.Reset(this);
    World* world = GetGameObject()->GetWorld();
    makeSoundContainer();
    GameObject* musicObject = world->CreateObject("Music");
    world->DontDestroyOnLoad(musicObject);
    musicTransformContainer.Reset(musicObject);
    lookupListener();
    if (!listener)
        LogError("There is no audio listener in the scene!");
    sceneHandler = world->SceneLoaded.Add(
        [self = Ref<SoundManager>(this)](const std::string&)
        {
            if (SoundManager* manager = self.Get())
            {
                manager->makeSoundContainer();
                manager->sounds.clear();
            }
        });
    OneShotSound::CacheOneShots(ONE_SHOT_CACHE);
    // Loads both clips into the library.
    PlayClip(SoundEffectClip::GUI_BUTTON_SCREENCHANGE, 0.0f);
    // PlayClip fetches the clip before it checks the sound volume, so the clip is cached even when
    // sound is switched off in the options.
    PlayClip(SoundEffectClip::GUI_LEVELSELECT, 0.0f);
}

void SoundManager::OnDestroy()
{
    // Unsubscribes the volume handler, which holds a bare pointer to this manager and must not
    // outlive it.
    SetOptions(nullptr);
    if (World* world = GetGameObject()->GetWorld())
        world->SceneLoaded.Remove(sceneHandler);
}

// The options are not owned. They must still be alive at the next call, which uses the old pointer
// to unsubscribe. With null, both volumes count as 1, and the faders in use are updated to that at
// once.
void SoundManager::SetOptions(Options* value)
{
    if (options)
        options->soundVolumeChanged.Remove(volumeHandler);
    options = value;
    volumeHandler = 0;
    if (options)
        volumeHandler = options->soundVolumeChanged.Add([this] { soundVolumeChanged(); });
    soundVolumeChanged();
}

// The level is not owned either; PlayClip, PlayLoop and playStinger call through this pointer, so
// it must be replaced before the level is destroyed.
void SoundManager::SetLevel(SoundLevel* value)
{
    level = value;
}

float SoundManager::SoundVolume() const
{
    return options ? options->SoundVol() : 1.0f;
}

float SoundManager::MusicVolume() const
{
    return options ? options->MusicVol() : 1.0f;
}

void SoundManager::makeSoundContainer()
{
    soundTransformContainer.Reset(GetGameObject()->GetWorld()->CreateObject("Sounds"));
}

void SoundManager::lookupListener()
{
    if (World* world = World::Current())
        listener.Reset(world->FindObjectOfType<AudioListener>());
}

// Falls back to the world origin when there is no listener.
Vec3 SoundManager::listenerPosition() const
{
    AudioListener* ears = listener.Get();
    return ears ? ears->GetTransform()->Position() : Vec3(0.0f);
}

Transform* SoundManager::SoundContainer() const
{
    GameObject* object = soundTransformContainer.Get();
    return object ? &object->GetTransform() : nullptr;
}

Transform* SoundManager::MusicContainer() const
{
    GameObject* object = musicTransformContainer.Get();
    return object ? &object->GetTransform() : nullptr;
}

// Passes the zero position, which the clip overload below takes to mean a 2D sound.
PlaySound* SoundManager::PlayClip(SoundEffectClip id, float vol)
{
    if (id == SoundEffectClip::UNDEFINED || id == SoundEffectClip::NONE)
        return nullptr;
    return PlayClip(id, Vec3(0.0f), vol);
}

PlaySound* SoundManager::PlayClip(SoundEffectClip id, const Vec3& position, float vol)
{
    std::string path = SoundEffect::GetPath(id);
    if (path.empty())
        return nullptr;
    SoundLibrary* library = SoundLibrary::Instance();
    return library ? PlayClip(library->GetAudio(path), position, vol) : nullptr;
}

// A position of exactly zero marks a 2D sound, which is placed at the listener instead. Null does
// not always mean that nothing was played: outside a game level the one-shot sound starts, but
// there is no PlaySound to return.
PlaySound* SoundManager::PlayClip(ClipPtr clip, const Vec3& position, float vol)
{
    // The listener may have gone with an earlier scene, so it is looked up again when the
    // reference is empty.
    if (!listener)
        lookupListener();
    if (!clip || !(SoundVolume() > 0.0f))
        return nullptr;
    FullTimeScale fullTime;
    bool is2D = position == Vec3(0.0f);
    Vec3 at = is2D ? listenerPosition() : position;
    // With a sound volume of 0.5 and vol 0.8 the clip plays at 0.4.
    float volume = SoundVolume() * vol;
    if (IsGameLevel())
    {
        PlaySound* sound = level->LendSound(at, SoundContainer());
        if (!sound)
            return nullptr;
        sound->Play(clip, volume, is2D);
        return sound;
    }
    OneShotSound::Play(clip, at, volume, true);
    return nullptr;
}

// Unlike PlayClip, this takes the position as it is, so zero means the origin and not a 2D sound.
// It works only in a game level, because the looping object has to be lent by one.
PlaySound* SoundManager::PlayLoop(ClipPtr clip, const Vec3& position, float vol, float time,
                                  Transform* parentContainer)
{
    if (!IsGameLevel())
    {
        LogError("Tried to play 'PlaySound' loop in other level than GameLevel");
        return nullptr;
    }
    if (!clip || !(SoundVolume() > 0.0f))
        return nullptr;
    PlaySound* sound = level->LendSound(position, parentContainer ? parentContainer : SoundContainer());
    if (!sound)
        return nullptr;
    sound->PlayLoop(clip, SoundVolume() * vol, time);
    return sound;
}

void SoundManager::PlayRandomClip(const std::vector<SoundEffectClip>& ids, const Vec3& position)
{
    if (ids.empty())
        return;
    PlayClip(ListExtensions::PickRandom(ids), position, 1.0f);
}

SoundFader* SoundManager::makeFader(const std::string& name, Transform* parent)
{
    GameObject* object = GetGameObject()->GetWorld()->CreateObject("SoundFader_" + name, parent);
    SoundFader* fader = object->AddComponent<SoundFader>();
    // Every fader made here is watched from the start, so its own removal reaches faderRemoved.
    watch(fader);
    return fader;
}

// Old entries are cleared out on each new fader, which keeps the map from growing over many
// scenes. The handler holds a weak reference, so a fader that outlives the manager can still raise
// its event.
void SoundManager::watch(SoundFader* fader)
{
    // Faders that went with their scene leave their entries behind.
    std::erase_if(removalHandlers, [](const auto& entry) { return !entry.second.fader; });
    HandlerId id = fader->AddWillBeRemoved(
        [self = Ref<SoundManager>(this)](ISoundFader* f)
        {
            if (SoundManager* manager = self.Get())
                manager->faderRemoved(f);
        });
    removalHandlers[fader] = Watched{Ref<SoundFader>(fader), id};
}

ClipPtr SoundManager::clipOf(SoundEffectClip id) const
{
    std::string path = SoundEffect::GetPath(id);
    SoundLibrary* library = SoundLibrary::Instance();
    return path.empty() || !library ? nullptr : library->GetAudio(path);
}

// The fader must have been through SetClip or SetScheme already, since that creates the source
// used here. SetVolume then lifts the volume from the 0 that SetClip left. Being listed in sounds
// is what lets volume changes, StopAll and Reset reach the fader.
SoundFader* SoundManager::addSound(SoundFader* fader, Transform* parent)
{
    fader->SetMasterVolume(SoundVolume());
    fader->GetTransform()->SetLocalPosition(Vec3(0.0f));
    // This is the parent the caller asked for, not the default container: a sound tied to an
    // object is spatial, one without a parent is plain 2D.
    fader->Source()->SetSpatialBlend(parent ? 1.0f : 0.0f);
    fader->SetVolume(1.0f);
    sounds.emplace_back(fader);
    return fader;
}

// The fader is returned silent and not started; the caller has to call Play.
SoundFader* SoundManager::CreateSound(SoundEffectClip id, Transform* parent)
{
    SoundFader* fader = makeFader(SoundEffect::Name(id), parent ? parent : SoundContainer());
    fader->SetClip(clipOf(id), false);
    return addSound(fader, parent);
}

SoundFader* SoundManager::CreateSound(std::shared_ptr<SoundScheme> soundScheme, Transform* parent)
{
    // The name is read before the scheme is moved into the fader.
    std::string name = soundScheme ? soundScheme->name : std::string("None");
    SoundFader* fader = makeFader(name, parent ? parent : SoundContainer());
    fader->SetScheme(std::move(soundScheme), false);
    return addSound(fader, parent);
}

// The old music must be stopped before the new fader is stored, because StopMusic acts on music
// and clears it. Any fade-in other than 0 makes the old music fade out over MUSIC_CHANGE_FADE;
// with 0 it ends at its next update.
SoundFader* SoundManager::PlayMusic(SoundEffectClip id, bool loop, float fadeIn, bool startNow)
{
    SoundFader* fader = makeFader(SoundEffect::Name(id), MusicContainer());
    fader->SetClip(clipOf(id), false);
    fader->SetRemoveAfterPlaying(true);
    if (SoundFader* old = music.Get(); old && old->IsPlaying())
        StopMusic(fadeIn != 0.0f ? MUSIC_CHANGE_FADE : 0.0f);
    fader->SetMasterVolume(MusicVolume());
    // SetVolume also sets the target, so FadeTo has to follow it. Both come before Play: a playing
    // fader with volume and target at 0 that is to be removed after playing would remove itself
    // here.
    fader->SetVolume(0.0f);
    fader->FadeTo(1.0f, fadeIn);
    if (startNow)
        fader->Play(loop);
    music.Reset(fader);
    return fader;
}

// Starts music that was prepared with startNow false; Play ignores the call if it is already
// running.
void SoundManager::StartMusic()
{
    if (SoundFader* current = music.Get())
        current->Play(true);
}

// The reference is dropped at once while the fader plays on until it is silent and then removes
// itself. New music can therefore start during the fade-out.
void SoundManager::StopMusic(float fadeOutTime)
{
    SoundFader* current = music.Get();
    if (!current)
        return;
    current->FadeTo(0.0f, fadeOutTime);
    if (current == menuMusic.Get())
        menuMusic.Reset();
    music.Reset();
}

// Does nothing while an earlier theme is still referenced. The theme is both music and menuMusic,
// and StopMusic clears the two together.
void SoundManager::PlayMenuMusic()
{
    if (menuMusic)
        return;
    SoundFader* theme = PlayMusic(SoundEffectClip::MUSIC_MAIN_THEME, true, 0.0f, false);
    theme->Play(true);
    menuMusic.Reset(theme);
}

void SoundManager::playStinger(SoundEffectClip stinger)
{
    if (!IsGameLevel())
        return;
    // Stopping here clears music before PlayMusic runs. Otherwise PlayMusic, called with a fade-in
    // of 0, would cut the old music short instead of letting it fade over STINGER_MUSIC_FADE.
    StopMusic(STINGER_MUSIC_FADE);
    // A level without music of its own (the arena) has no stingers either.
    SoundEffectClip clip = level->GetStinger(stinger);
    if (clip != SoundEffectClip::UNDEFINED)
        musicStinger.Reset(PlayMusic(clip, false, 0.0f, true));
}

void SoundManager::TriggerEventSuccess()
{
    playStinger(SoundEffectClip::MUSIC_STINGER_WIN);
}

void SoundManager::TriggerEventPlayerDeath()
{
    playStinger(SoundEffectClip::MUSIC_STINGER_DEATH);
}

// Created sounds fade to silence, but they remove themselves afterwards only if
// SetRemoveAfterPlaying was set on them.
void SoundManager::StopAll(float dur)
{
    for (const Ref<SoundFader>& fader : sounds)
        if (SoundFader* f = fader.Get())
            f->FadeTo(0.0f, dur);
    StopMusic(dur);
}

void SoundManager::Reset()
{
    World* world = GetGameObject()->GetWorld();
    // The list is taken over first, so sounds is already empty while the objects are destroyed.
    std::vector<Ref<SoundFader>> faders = std::move(sounds);
    sounds.clear();
    for (const Ref<SoundFader>& fader : faders)
        if (SoundFader* f = fader.Get())
        {
            // Destroying the object directly does not go through the fader's remove, so no event
            // would clear this entry.
            removalHandlers.erase(f);
            world->DestroyImmediate(f->GetGameObject());
        }
    StopMusic(0.0f);
}

// Only the master volume changes, so a fade in progress keeps its course: at volume 0.5, a master
// going from 1 to 0.4 takes the output from 0.5 to 0.2.
void SoundManager::soundVolumeChanged()
{
    for (const Ref<SoundFader>& fader : sounds)
        if (SoundFader* f = fader.Get())
            f->SetMasterVolume(SoundVolume());
    if (SoundFader* m = music.Get())
        m->SetMasterVolume(MusicVolume());
    if (SoundFader* m = menuMusic.Get())
        m->SetMasterVolume(MusicVolume());
}

// Runs inside the fader's remove, before its object is destroyed, so the pointer can still be used
// to unsubscribe.
void SoundManager::faderRemoved(ISoundFader* fader)
{
    auto handler = removalHandlers.find(fader);
    if (handler != removalHandlers.end())
    {
        fader->RemoveWillBeRemoved(handler->second.handler);
        removalHandlers.erase(handler);
    }
    // Music is never listed in sounds, so the search below can be skipped. Music that StopMusic
    // already let go no longer matches here and finds no entry below either.
    if (music.Get() && static_cast<ISoundFader*>(music.Get()) == fader)
    {
        music.Reset();
        return;
    }
    // Also drops entries whose fader is already gone.
    sounds.erase(std::remove_if(sounds.begin(), sounds.end(),
                                [fader](const Ref<SoundFader>& f)
                                { return !f.Get() || static_cast<ISoundFader*>(f.Get()) == fader; }),
                 sounds.end());
}

SoundFader* SoundManager::Music() const
{
    return music.Get();
}

SoundFader* SoundManager::MenuMusic() const
{
    return menuMusic.Get();
}

SoundFader* SoundManager::MusicStinger() const
{
    return musicStinger.Get();
}

// Returns a fresh list of the faders still alive; the pointers are not owning and should not be
// kept.
std::vector<SoundFader*> SoundManager::Sounds() const
{
    std::vector<SoundFader*> out;
    for (const Ref<SoundFader>& fader : sounds)
        if (SoundFader* f = fader.Get())
            out.push_back(f);
    return out;
}

} // namespace qg
