#pragma once

#include "units/parts/unit_behaviour.h"

#include <functional>
#include <memory>

namespace qg
{

class Spawnable;
class SpawnedObject;

// The machine of a summoned object: birth (for the length of its "birth"
// clip, collider and buffs off), idle (buffs on), dead once killed (with
// canDie) or once its lifetime is over; removed when its death clip ends.
// Subclasses that can be struck add the hit state after the base start.
class SpawnedObjectBehaviour : public UnitBehaviour
{
public:
    QG_COMPONENT(SpawnedObjectBehaviour)

    // 0: unlimited; any value below 0 ends the object on its next test.
    float maxLifeTime = 0.0f;
    bool canDie = false;
    bool hasBirthAnimation = true;

    void AwakeUnit() override;
    void StartUnit() override;
    void UpdateUnit() override;

    // Game seconds since the object's birth.
    float Age() const;

    std::shared_ptr<State> birth;
    std::shared_ptr<State> idle;
    std::shared_ptr<State> dead;
    std::shared_ptr<State> hit;

protected:
    void onStateChangeHandler(State& oldState) override;
    virtual void enterIdle();
    virtual void enterDeath();
    // Idle and hit join through the hit reaction, and hit leads to dead.
    void AddHitState();
    bool deathTest() const;

    Spawnable* spawnable = nullptr;
    SpawnedObject* owner = nullptr;

private:
    void enterBirth();
    void leaveBirth();
    void switchCollider(bool on);
    void addBridge(const std::shared_ptr<State>& from, const std::shared_ptr<State>& to,
                   std::function<bool()> condition);

    // Without a Spawnable the age counts from the first frame.
    double startTime = 0.0;
};

} // namespace qg
