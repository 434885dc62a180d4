#pragma once

#include "enemies/enemy_behaviour.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "units/services/level_services.h"

#include <memory>

namespace qg
{

class Attackable;
class AttackingObjectMeleeRange;
class Cutscene;
class GameObject;
class GameplayCam;
class MobSpawner;

// What the bosses of acts I to III share: the general enemy machine without
// waking or sleeping by distance, a greeting that plays the act's intro
// cutscene when the hero comes near, a fight timer that starts with the
// first attack, and (acts that summon) summon phases through the unit's own
// spawner. Each act's boss derives and fills in its own steps.
class BossFightBehaviour : public EnemyBehaviour
{
public:
    enum class FightState : int32_t
    {
        None = 0,
        Start = 1,
        Fight = 2,
        Summon = 3
    };

    void AwakeUnit() override;
    void StartUnit() override;
    void UpdateUnit() override;
    void enterAttack() override;
    void OnDestroy() override;

    float startDistance = 16.0f;
    float fightDuration = 20.0f;
    float summonDuration = 8.0f;
    FightState curFightState = FightState::None;
    float curTimer = 0.0f;
    bool startSequenceComplete = false;
    std::shared_ptr<State> hello, summon;

    bool ConditionForHello(StateBridge&);
    bool ConditionForIdleFromHello(StateBridge&);
    bool ConditionForSummon(StateBridge&);
    bool ConditionForIdleFromSummon(StateBridge&);

protected:
    void onStateChangeHandler(State& oldState) override;

    // The boss summons minions (acts I and II).
    virtual bool Summons() const { return false; }
    // Summons from Idle too (act II).
    virtual bool SummonsFromIdle() const { return false; }
    // The act's intro cutscene.
    virtual LevelServices::SceneCutscene IntroCutscene() const = 0;
    // The act's steps of the greeting: before the cutscene, its sound once
    // the cutscene is asked for, and after the cutscene.
    virtual void greet() {}
    virtual void playHelloSound() {}
    virtual void greeted() {}
    // Per frame after the machine's test (acts I and III: the drop).
    virtual void checkDeathSequenceComplete() {}
    // Per frame while the fight runs, after the timer grew.
    virtual void fightUpdate() {}
    virtual void ActivateSummonEffect(bool) {}
    virtual void MobSpawnedHandler(GameObject*) {}
    // A minion without a life part met by killAllMinions.
    virtual void minionWithoutLife() {}

    void enterHello();
    void leaveHello();
    virtual void enterSummoning();
    void leaveSummoning();
    void killAllMinions();
    void faceHero();
    Attackable* heroLife() const;

    // Acts I and III: the attacker's ranged values as the template has them,
    // and switching between those and its melee values.
    void saveRangeValues();
    void useMeleeValues();
    void useRangeValues();
    AttackingObjectMeleeRange* meleeRangeAttacker() const;
    float meleeDuration = 10.0f;
    float minRange = 0.0f, maxRange = 0.0f, cooldownRange = 0.0f;

    // Acts I and III: once the "death" clip is 85 % through, throws that
    // template towards the hero; returns the thrown object.
    GameObject* dropAfterDeath(const GameObject* dropTemplate, float minDist);
    bool deathSequenceComplete = false;

    Ref<MobSpawner> mobSpawner;
    Ref<GameObject> playerObject;
    Ref<Attackable> playerAttackable;

private:
    void stopListening();
    Ref<GameplayCam> listenedRig;
    // The intro the greeting plays; the rig still holds it until it ends.
    Ref<Cutscene> greeting;
    HandlerId cutsceneHandler = 0;
};

} // namespace qg
