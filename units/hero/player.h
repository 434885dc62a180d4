#pragma once

#include "core/records/stat_summary.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/maths.h"
#include "engine/scene/component.h"
#include "units/parts/action_state.h"
#include "units/parts/mono_holder.h"

namespace qg
{

class Attackable;
class BuffableObject;
class CollectingObject;
class ComponentRegistry;
class InteractiveObject;
class MapBlock;
class PlayerAnimatedObject;
class PlayerAttackingObject;
class PlayerBehaviour;
class PlayerMovingObject;
class PlayerSpells;

// The hero's root part: drives the hero's parts in a fixed order, lets the
// player's steering reach the body, and writes the combat values of the stat
// summary into the parts.
class Player : public Component, public HeldPart
{
public:
    QG_COMPONENT(Player)
    void TakeSlot(MonoHolder& table) override;

    // The hero's parts, the animation parts and their event receivers.
    static void RegisterComponents(ComponentRegistry& registry);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    bool ControlEnabled() const { return controlEnabled; }
    void SetControlEnabled(bool value) { controlEnabled = value; }
    ActionState CurrentState() const;
    const Vec3& CurrentWalkDir() const { return currentWalkDir; }
    const Vec3& CurrentLookDir() const { return currentLookDir; }
    // The block the hero's body last stood in; null off the map.
    MapBlock* GetMapBlock() const;
    qg::Attackable* Attackable() const { return attackable; }
    qg::PlayerSpells* PlayerSpells() const { return playerSpells; }

    // Fills the part references from the hero's own object.
    void collectComponents();
    StatSummary CreateStatSummary(bool resetBoosts) const;
    void initPlayerStats();
    void ToggleInvincibility();
    void LevelUp(int levels);
    // The steering direction from the input layer.
    void updateControlDir(const Vec2& d);

    InteractiveObject* interactiveObj = nullptr;
    PlayerMovingObject* movingObj = nullptr;
    PlayerAnimatedObject* animatedObj = nullptr;
    PlayerAttackingObject* attackingObj = nullptr;
    qg::Attackable* attackable = nullptr;
    PlayerBehaviour* playerBehaviour = nullptr;
    CollectingObject* collectingObj = nullptr;
    BuffableObject* buffableObj = nullptr;
    qg::PlayerSpells* playerSpells = nullptr;

private:
    // The steering hook the hero leaves with the control manager, which
    // outlives it: it reaches the hero only while the hero lives.
    struct SteeringHook
    {
        Ref<Player> hero;
        const Player* owner;
        void operator()(Vec2 d) const
        {
            if (Player* p = hero.Get())
                p->updateControlDir(d);
        }
    };

    bool userHasControl() const;
    void faceTheWayAhead();

    bool controlEnabled = true;
    Vec3 currentWalkDir{0.0f};
    Vec3 currentLookDir{0.0f}; // zero until the player first steers
    HandlerId levelUpHandler = 0;
    bool levelUpSubscribed = false;
};

} // namespace qg
