#pragma once

#include "engine/core/event.h"

#include <string>
#include <vector>

namespace qg
{

class StateBridge;

// A named state of a StateMachine with the bridges leaving it. The state
// does not own its bridges: the machine (or whoever made them) keeps them,
// and a bridge takes itself off its origin's list when it goes.
class State
{
public:
    explicit State(std::string name);
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    void addBridge(StateBridge* bridge);
    void RemoveBridge(StateBridge* bridge);
    // Clears this state's list; a machine's own list is untouched.
    void RemoveBridges();
    const std::vector<StateBridge*>& Bridges() const { return bridges; }

    // Restamps the creation time and restarts every bridge's counters.
    void Activate();

    // Tests the bridges in list order; the first that fires switches and
    // ends the proof.
    void proofStateChanges() { proofStateChanges(false); }
    void proofStateChanges(bool autoProofOnly);

    const std::string& Name() const { return name; }
    double CreationTime() const { return creationTime; }
    std::string ToString() const { return "[" + name + "]"; }

    Event<> OnEnter;
    Event<> OnLeave;

private:
    std::string name;
    std::vector<StateBridge*> bridges;
    double creationTime = 0.0;
};

} // namespace qg
