#pragma once

#include "core/sound/sound_type.h"
#include "enemies/darkmage/spawn_phase.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "units/parts/event_subscription.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qg
{

class Attackable;
class AudioHandler;
class BossDarkMageBehaviour;

// The director of the act IV end fight: it puts the hero at the arena's
// start, leads the fight from lasers only through the dark mage's spawn
// phases to the dark wyrm and the mage's death, shows the fight's notices,
// feeds the level's progress and at the end hands the level over to the
// level manager and the rune fragment.
class DarkMageQuest : public Component
{
public:
    QG_COMPONENT(DarkMageQuest)

    enum class DarkMagePhase : int32_t
    {
        None = 0,
        OnlyLaser = 1,
        SpawningHands = 2,
        DragonMelee = 3,
        MageIsDying = 4
    };

    static constexpr const char* PLAYER_MARKER = "PlayerMarker";
    static constexpr float DYING_FLASH = 0.1f;
    static constexpr float DYING_FADE_IN = 0.5f;
    static constexpr float DYING_TRANSFORMATION = 2.0f;
    static constexpr float DYING_YAW = 45.0f;

    int32_t laserCountFirstPhase = 3;
    std::vector<std::shared_ptr<SpawnPhase>> phases;
    // The scene's phases: each object's children are the spawn points of one
    // phase, in order.
    std::vector<Ref<GameObject>> phaseObjects;
    DarkMagePhase phase = DarkMagePhase::None;
    Ref<BossDarkMageBehaviour> darkMage;
    // Templates below "Models/".
    std::string darkWyrmPrefab;
    std::string transformationEffectsPrefab;
    Ref<GameObject> darkWyrm;
    int32_t laserCount = 0;
    std::string messageNotifyNova;
    std::string messageNotifyInvulnerable;
    std::array<std::string, 3> messageNotifyVulnerable;
    int32_t messageVulnerableIndex = 0;
    float questProgress = 0.0f;
    // The mage's sound player, for the notices.
    Ref<AudioHandler> audioHandler;

    void Awake() override;
    void Start() override;
    void RemapReferences(const ObjectMap& map) override;

    // Called by the mage when it wakes.
    void SetDarkMage(BossDarkMageBehaviour& mage);
    // Called by the wyrm cutscene.
    void SpawnDragon();
    float QuestProgress() const { return questProgress / 3.0f; }
    // The transformation effect of the dying sequence, once made.
    GameObject* TransformationEffect() const { return transformationEffect.Get(); }

private:
    void Init();
    void InitDescription();
    void NextPhase();
    void EnterState(DarkMagePhase entered);
    void DarkMageHelloFinished();
    void LaserFinished();
    void DarkMageWasHit();
    void DarkMageDied();
    void NotifyNova();
    void NotifyInvulnerable();
    void NotifiyVulnerable();
    void DarkWyrmDeath();
    void TransformMage();
    Routine ShowDyingMage();
    void notify(const std::string& headline, SoundType sound);

    EventSubscription started;
    std::array<EventSubscription, 7> mageEvents;
    EventSubscription laserFinished;
    EventSubscription wyrmDeath;
    Ref<GameObject> transformationEffect;
    RoutineId dyingSequence = 0;
};

} // namespace qg
