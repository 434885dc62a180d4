#pragma once

#include "units/parts/unit_behaviour.h"

#include <memory>

namespace qg
{

class Thorns;

// The machine of a thorn plant: it stands, reacts to hits and dies once its
// life is gone; the dead plant stays where it grew.
class ThornsBehaviour : public UnitBehaviour
{
public:
    QG_COMPONENT(ThornsBehaviour)

    void AwakeUnit() override;
    void StartUnit() override;

    std::shared_ptr<State> idle;
    std::shared_ptr<State> dead;
    std::shared_ptr<State> hit;

protected:
    void onStateChangeHandler(State& oldState) override;
    virtual void enterIdle();
    virtual void enterDeath();

private:
    bool lifeIsGone() const;
};

} // namespace qg
