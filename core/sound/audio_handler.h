#pragma once

#include "core/sound/sound_type.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/maths.h"
#include "engine/scene/component.h"

#include <memory>

namespace qg
{

class PlaySound;
class SoundItem;
class SoundScheme;
class Transform;

// The sounds of one object: a random clip of the asked kind from its sound
// set, played through the sound manager.
class AudioHandler : public Component
{
public:
    QG_COMPONENT(AudioHandler)
    AudioHandler() = default;
    AudioHandler(const AudioHandler& other);

    // The object's sound set (shared with every object that names it).
    std::shared_ptr<SoundScheme> sounds;
    // Plays every sound without position.
    bool force2DSound = false;

    void SetSounds(std::shared_ptr<SoundScheme> scheme);

    // At the object's position, or without one.
    void Play(SoundType type, bool playAtPosition);
    void Play(SoundType type, const Vec3& position);
    void PlayLoop(SoundType type, float time);
    void PlayLoop(SoundType type, const Vec3& position, float time, Transform* parentContainer);
    // Stops the last pooled sound this handler started, if it is still out.
    void Stop();

    PlaySound* CurrentSound() const { return currentSound.Get(); }

    void Awake() override;
    void OnDestroy() override;

private:
    void start(const ClipPtr& clip, const Vec3& position, float volume, float time,
               Transform* parentContainer);
    void forgetCurrent();
    // The entry of a kind and a random clip of it; null (with the warning
    // when there is no set) when there is nothing to play.
    const SoundItem* pick(SoundType type, ClipPtr& clip) const;

    Ref<PlaySound> currentSound;
    HandlerId currentHandler = 0;
};

} // namespace qg
