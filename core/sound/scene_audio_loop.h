/*
 * Declares a scene component that owns its subscription to volume changes from Start until
 * OnDestroy.
 */
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

#include <memory>

namespace qg
{

class AudioSource;
class Options;
class SoundItem;
class SoundScheme;

// An ambience loop placed in a scene, at the effects volume.
class SceneAudioLoop : public Component
{
public:
    QG_COMPONENT(SceneAudioLoop)
    SceneAudioLoop() = default;
    // Copies the scheme alone; the copy finds its own source and subscribes for itself in Start.
    SceneAudioLoop(const SceneAudioLoop& other) : Component(other), soundScheme(other.soundScheme) {}

    static constexpr float MIN_DISTANCE = 10.0f;
    static constexpr float MAX_DISTANCE = 15.0f;

    std::shared_ptr<SoundScheme> soundScheme;

    void Stop();
    AudioSource* Source() const { return audioSource; }

    void Start() override;
    void OnDestroy() override;

private:
    void applyVolume();

    AudioSource* audioSource = nullptr;
    const SoundItem* soundItem = nullptr;
    // Null before Start and after OnDestroy, and also when there was no manager to ask.
    Options* options = nullptr;
    HandlerId volumeHandler = 0;
};

} // namespace qg
