#pragma once

#include "enemies/flight/run_away_behaviour.h"

namespace qg
{

// A coward: runs from the hero whenever the hero comes close.
class FleeingObject : public RunAwayBehaviour
{
public:
    QG_COMPONENT(FleeingObject)

    void Start() override;
    void Update() override;

    float maxFleeingDuration = 1.0f;
    float fleeingInterval = 2.0f;
    float targetDistance = 6.0f;

private:
    float heroDistance() const;
    float curFleeingInterval = 0.0f;
};

} // namespace qg
