#pragma once

#include "engine/core/handle.h"
#include "units/parts/unit_behaviour.h"

#include <memory>

namespace qg
{

class AnimatedObject;
class Attackable;
class House;
class InteractiveObject;
class GameObject;
class MapBlock;
class StandingObject;

// The machine of a monster house: asleep (its spawner paused) while the hero
// is farther than activeDistance, awake and reacting to hits while he is
// near, and a ruin with its loot dropped once its life is gone.
class HouseBehaviour : public UnitBehaviour
{
public:
    QG_COMPONENT(HouseBehaviour)

    void AwakeUnit() override;
    void StartUnit() override;

    float activeDistance = 10.0f;
    float destroyedColliderRadius = 0.3f;

    std::shared_ptr<State> sleep, idle, dead, attack, hit;
    House* house = nullptr;
    InteractiveObject* interactiveObj = nullptr;
    StandingObject* standingObj = nullptr;
    Attackable* attackable = nullptr;
    AnimatedObject* animatedObj = nullptr;
    // The hero, whose transform the distances are measured to.
    Ref<GameObject> playerTransform;
    MapBlock* block = nullptr;

protected:
    void onStateChangeHandler(State& oldState) override;
    virtual void enterSleep();
    virtual void leaveSleep();
    virtual void enterIdle();
    virtual void enterDeath();
    virtual void enterHit();

private:
    // Distance to the hero; negative without one.
    float distanceToHero() const;
    bool lifeIsGone() const;
    bool isHit() const;
    void playClip(const char* name);
};

} // namespace qg
