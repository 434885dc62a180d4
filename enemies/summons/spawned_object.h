#pragma once

#include "core/sound/sound_effect_clip.h"
#include "enemies/props/static_unit.h"

#include <vector>

namespace qg
{

class SpawnedObjectBehaviour;

// The owner part of a summoned static unit: it wakes and starts the unit's
// parts, drives its behaviour each frame and plays its birth and death
// sounds.
class SpawnedObject : public StaticUnit
{
public:
    QG_COMPONENT(SpawnedObject)

    bool randomRotated = true;
    // Played when the object has no AudioHandler.
    std::vector<SoundEffectClip> birthSounds;
    std::vector<SoundEffectClip> deathSounds;
    int sectionId = 0;

    void Awake() override;
    void Start() override { InitStart(); }
    void Update() override;

    void InitStart();
    void Birth();
    void Death();

    int SectionId() const { return sectionId; }
    void SetSectionId(int value) { sectionId = value; }
    SpawnedObjectBehaviour* Behaviour() const { return spawnedObjectBehaviour; }

private:
    void playSound(bool birth);

    SpawnedObjectBehaviour* spawnedObjectBehaviour = nullptr;
};

} // namespace qg
