#pragma once

#include "core/sound/sound_effect_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/maths.h"
#include "engine/scene/component.h"

#include <map>
#include <memory>
#include <vector>

namespace qg
{

class AudioListener;
class ComponentRegistry;
class GameObject;
class ISoundFader;
class Options;
class PlaySound;
class SoundFader;
class SoundLevel;
class SoundScheme;
class Transform;

// The one persistent player of sound and music: clips by id, faded sounds,
// one music track at a time with fades, the menu theme and the level's
// stingers. It follows the settings' volumes.
class SoundManager : public Component
{
public:
    static constexpr const char* SOUND_TEMPLATE = "Models/Gameitems/Sound";
    static constexpr int ONE_SHOT_CACHE = 5;
    // The old track's fade-out when new music with a fade-in starts.
    static constexpr float MUSIC_CHANGE_FADE = 2.0f;
    static constexpr float STINGER_MUSIC_FADE = 0.5f;

    const char* TypeName() const override { return "SoundManager"; }

    // The manager of the running program, made (and kept across scene
    // loads) on first use.
    static SoundManager* Instance();
    // The sound parts template files use: PlaySound, AudioHandler and
    // MovingAudio (sounds: a sound set path; force2DSound), SceneAudioLoop
    // (soundScheme), PlaySingleSound (clip: a SoundEffectClip name).
    static void RegisterComponents(ComponentRegistry& registry);

    // The settings whose volumes and volume event the manager follows.
    void SetOptions(Options* options);
    Options* GetOptions() const { return options; }
    // The running level (null outside one); inside a level clips play on
    // the level's pooled sound objects.
    void SetLevel(SoundLevel* level);
    bool IsGameLevel() const { return level != nullptr; }

    // The effects and music volume of the settings (0 while switched off).
    float SoundVolume() const;
    float MusicVolume() const;

    PlaySound* PlayClip(SoundEffectClip id, float vol);
    PlaySound* PlayClip(SoundEffectClip id, const Vec3& position, float vol);
    // (0, 0, 0) means no position: 2D at the listener. The pooled sound
    // inside a level, else null.
    PlaySound* PlayClip(ClipPtr clip, const Vec3& position, float vol);
    PlaySound* PlayLoop(ClipPtr clip, const Vec3& position, float vol, float time,
                        Transform* parentContainer);
    void PlayRandomClip(const std::vector<SoundEffectClip>& ids, const Vec3& position);

    // Faded sounds, made silent and not started.
    SoundFader* CreateSound(SoundEffectClip id, Transform* parent);
    SoundFader* CreateSound(std::shared_ptr<SoundScheme> soundScheme, Transform* parent);

    SoundFader* PlayMusic(SoundEffectClip id, bool loop, float fadeIn, bool startNow);
    void StartMusic();
    void LoadMusic() {}
    void StopMusic(float fadeOutTime);
    void PlayMenuMusic();

    void TriggerEventSuccess();
    void TriggerEventPlayerDeath();
    void TriggerEventDarkMageVulnerable() {}
    void TriggerEventDarkMageInVulnerable() {}
    void SetLevelProgress(float progress) { progressDebug = progress; }

    void StopAll(float dur);
    void Reset();

    SoundFader* Music() const;
    SoundFader* MenuMusic() const;
    SoundFader* MusicStinger() const;
    std::vector<SoundFader*> Sounds() const;
    Transform* SoundContainer() const;
    Transform* MusicContainer() const;

    void Awake() override;
    void OnDestroy() override;

private:
    static Ref<SoundManager> instance;

    void lookupListener();
    Vec3 listenerPosition() const;
    void makeSoundContainer();
    SoundFader* makeFader(const std::string& name, Transform* parent);
    ClipPtr clipOf(SoundEffectClip id) const;
    // The shared steps of both CreateSound forms.
    SoundFader* addSound(SoundFader* fader, Transform* parent);
    void watch(SoundFader* fader);
    void soundVolumeChanged();
    void faderRemoved(ISoundFader* fader);
    void playStinger(SoundEffectClip stinger);

    Options* options = nullptr;
    HandlerId volumeHandler = 0;
    SoundLevel* level = nullptr;
    Ref<AudioListener> listener;
    Ref<GameObject> soundTransformContainer;
    Ref<GameObject> musicTransformContainer;
    std::vector<Ref<SoundFader>> sounds;
    Ref<SoundFader> music;
    Ref<SoundFader> musicStinger;
    Ref<SoundFader> menuMusic;
    struct Watched
    {
        Ref<SoundFader> fader;
        HandlerId handler;
    };
    std::map<ISoundFader*, Watched> removalHandlers;
    HandlerId sceneHandler = 0;
    float progressDebug = 0.0f;
};

} // namespace qg
