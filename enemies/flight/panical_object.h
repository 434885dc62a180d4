#pragma once

#include "enemies/flight/run_away_behaviour.h"

namespace qg
{

// A unit that, when it dies, makes nearby units of its kind panic.
class PanicalObject : public RunAwayBehaviour
{
public:
    QG_COMPONENT(PanicalObject)

    void Update() override;
    // Spreads panic to the panicable units around the dying one.
    void die();
    // Runs away for duration unless the draw exceeds chanceToPanic.
    void StartPanic(float duration);

    bool causesPanic = false;
    bool canGetPanic = false;
    float panicArea = 10.0f;
    float panicDuration = 4.0f;
    float chanceToPanic = 1.0f;
};

} // namespace qg
