#pragma once

#include "enemies/darkmage/spawn_phase.h"
#include "enemies/enemy_behaviour.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "units/parts/event_subscription.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace qg
{

class Attackable;
class BuffableObject;
class GameplayCam;
class Laser;
class ParticleSystem;

// The act IV end boss. It never walks or strikes: after its greeting it
// repeats actions from a queue (laser, summoning dark hands, a nova ring,
// waiting) behind a shield. It can be hurt only while every dark hand of its
// current spawn phase is dead: it kneels without shield, and a hit ends the
// phase. The fight director hands it the phases, listens to its events and
// takes over when the last phase ends.
class BossDarkMageBehaviour : public EnemyBehaviour
{
public:
    QG_COMPONENT(BossDarkMageBehaviour)

    enum class ActionType : int32_t
    {
        None = 0,
        SummonHands = 1,
        Laser = 2,
        Nova = 3,
        Wait = 4
    };

    static constexpr float ACTION_BLOCK = 0.4f;
    static constexpr float NOVA_STATE_TIME = 2.0f;
    static constexpr float SPAWN_DELAY = 0.4f;
    static constexpr float SHIELD_RETURN_DELAY = 1.0f;
    static constexpr float NOVA_SPEED = 12.0f;
    static constexpr float NOVA_VALUE = 100.0f;
    static constexpr float RUNE_MIN_DIST = 4.0f;
    static constexpr float RUNE_THROW_TIME = 0.4f;
    static constexpr float GLOBE_OFFSET = 2.0f;
    static constexpr const char* NOVA_PROJECTILE =
        "Models/Units/Enemys/BossDarkMage/DarkMage_Circle_Projectile";
    static constexpr const char* HEALTH_GLOBE = "Gameitems/HealthItems/HealthGlobe";

    Event<> helloFinished, gotHit, died, beginsSpawnPhase, notifyInvulnerable, notifyNova, notifyVulnerable;

    float startDistance = 16.0f;
    float summonDuration = 8.0f;
    float waitDuration = 4.0f;
    Ref<ParticleSystem> shieldFX;
    Ref<BuffableObject> shieldBuff;
    // Templates below "Models/": the rune fragment thrown at the end, and the
    // dark hand of every spawn point.
    std::string droppingObject;
    std::string clawPrefab;
    Ref<qg::Laser> laser;
    Ref<GameObject> playerTransform;
    bool startSequenceComplete = false;
    std::shared_ptr<State> helloState, laserState, summonState, novaState, vulnerableState, inActiveState,
        waitState;
    std::deque<std::shared_ptr<SpawnPhase>> spawnPhases;
    std::shared_ptr<SpawnPhase> currentPhase;
    ActionType nextAction = ActionType::None;
    std::deque<ActionType> actionList;
    bool isDead = false;
    bool wasJustHit = false;
    bool wasOnceHitWhenNotVulnerable = false;

    void AwakeUnit() override;
    void StartUnit() override;
    void UpdateUnit() override;
    void enterDeath() override;
    void OnDestroy() override;
    void RemapReferences(const ObjectMap& map) override;

    // The director's calls.
    void BeginWithSpawnPhases(const std::vector<std::shared_ptr<SpawnPhase>>& phases);
    void BeginNextSpawnPhase();
    void DisableAllActions();
    void DropRuneFragment();

    bool isVulnerable() const;
    bool CanSpawn() const;
    // The machine no longer runs (the director has taken over).
    bool ActionsDisabled() const { return actionsDisabled; }

protected:
    void onStateChangeHandler(State& oldState) override;

private:
    void BuildMageStateMachine();
    std::shared_ptr<StateBridge> add(const std::shared_ptr<State>& from, const std::shared_ptr<State>& to,
                                     float blockTime, std::function<bool()> condition);
    void ActivateShield(bool on, float delay);
    Routine shieldLater(float delay);
    void LookAtPlayer();
    ActionType CalculateNextAction();
    void BuildActionList();
    bool heroAlive() const;
    bool ConditionForVulnerable();
    bool chosen(ActionType action) const;

    void EnterHello();
    void CutSceneFinished();
    void EnterIdle();
    void ExitIdle();
    void enterSummoning();
    Routine spawnClaws();
    void TriggerNova();
    Routine novaSequence();
    void fireNova();
    void EnterVulnerable();
    void LeaveVulnerable();
    void MageEnterHit();
    // Every running sequence of the mage ends (nova, spawning, shield delay).
    void stopSequences();

    void OnDarkMageWasHit();
    void HandleClawDeath(Attackable& claw);

    EventSubscription hitListener;
    EventSubscription cutsceneListener;
    struct ClawListener
    {
        Ref<Attackable> claw;
        HandlerId handler = 0;
    };
    std::vector<ClawListener> clawListeners;
    bool actionsDisabled = false;
    bool heroWasAlive = true;
};

} // namespace qg
