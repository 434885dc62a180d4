#pragma once

#include "core/sound/sound_effect_clip.h"
#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace qg
{

class AudioHandler;
class BuffableObject;

// A hidden shrine: the hero walking into it is told of it, earns the shrine
// medal and takes its timed buffs, after which the shrine is spent.
class Shrine : public Component
{
public:
    QG_COMPONENT(Shrine)

    bool IsActive() const { return shrineIsActive; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    // The key of its notice below "ingameGui/notifications".
    std::string name;
    bool shrineIsActive = true;
    SoundEffectClip sound = SoundEffectClip::NONE;
    // The effect made where the shrine was found (below "Models/").
    std::string shrineFX;

private:
    void playSound();

    BuffableObject* buffableObj = nullptr;
    AudioHandler* audioHandler = nullptr;
};

// The placed shrine: it becomes one of its shrine kinds at random.
class QuestItemShrine : public Component
{
public:
    QG_COMPONENT(QuestItemShrine)

    void Awake() override;

    // Template paths below "Models/".
    std::vector<std::string> shrineEffects;
};

} // namespace qg
