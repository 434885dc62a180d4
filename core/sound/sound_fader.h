#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

#include <memory>

namespace qg
{

class AudioSource;
class SoundScheme;
class SoundItem;
class ISoundFader;

// Raised with the fader that is about to be removed.
using SoundFaderEvent = Event<ISoundFader*>;

// What the sound manager holds of a fader.
class ISoundFader
{
public:
    virtual ~ISoundFader() = default;
    virtual HandlerId AddWillBeRemoved(SoundFaderEvent::Handler handler) = 0;
    virtual void RemoveWillBeRemoved(HandlerId id) = 0;
    virtual void Play(bool loop) = 0;
    virtual void Stop() = 0;
    virtual void FadeTo(float targetVolume, float dur) = 0;
    virtual void SetMasterVolume(float value) = 0;
    virtual void SetRemoveAfterPlaying(bool value) = 0;
    virtual float Volume() const = 0;
    virtual void SetVolume(float value) = 0;
    virtual bool IsPlaying() const = 0;
};

// Fading and self-removal; the sound itself comes from the derived class.
class BaseSoundFader : public Component, public ISoundFader
{
public:
    HandlerId AddWillBeRemoved(SoundFaderEvent::Handler handler) override
    {
        return willBeRemoved.Add(handler);
    }
    void RemoveWillBeRemoved(HandlerId id) override { willBeRemoved.Remove(id); }
    // Takes effect from the next update, and only while playing.
    void FadeTo(float targetVolume, float dur) override;
    void SetMasterVolume(float value) override;
    void SetRemoveAfterPlaying(bool value) override { removeAfterPlaying = value; }
    float Volume() const override { return volume; }
    // Sets volume and target at once.
    void SetVolume(float value) override;

    float MasterVolume() const { return masterVolume; }
    float TargetVolume() const { return targetVolume; }
    bool RemoveAfterPlaying() const { return removeAfterPlaying; }
    bool Removed() const { return removed; }

    void Update() override;

protected:
    // Puts an output volume on the sound.
    virtual void SetSourceVolume(float output) = 0;
    // volume x master onto the sound while it plays; removes a fader that
    // has faded to silence when it is to be removed after playing.
    void applyVolume();
    void remove();

    SoundFaderEvent willBeRemoved;
    float volume = 1.0f;
    float masterVolume = 1.0f;
    float targetVolume = 0.0f;
    float fadeDur = 0.0f;
    float fadeAmount = 0.0f;
    bool autostop = false;
    bool removeAfterPlaying = false;
    bool hasPlayed = false;
    bool removed = false;
};

// A fader playing one clip, given directly or picked from a sound set.
class SoundFader : public BaseSoundFader
{
public:
    const char* TypeName() const override { return "SoundFader"; }

    // Silences the fader (volume 0, the target stays) and gives it the clip.
    void SetClip(ClipPtr clip, bool autostop);
    // A random entry of the set and a random clip of that entry.
    void SetScheme(std::shared_ptr<SoundScheme> scheme, bool autostop);
    // Starts a stopped fader that holds a clip. The source keeps its own
    // volume (full for a new one) until the volume is next applied.
    void Play(bool loop) override;
    bool IsPlaying() const override;
    // Stops; a fader to be removed after playing removes itself.
    void Stop() override;

    AudioSource* Source() const { return source; }
    const SoundItem* Item() const { return item; }

protected:
    void SetSourceVolume(float output) override;

private:
    AudioSource* source = nullptr;
    std::shared_ptr<SoundScheme> scheme;
    const SoundItem* item = nullptr;
};

} // namespace qg
