#pragma once

#include "engine/core/event.h"
#include "engine/core/maths.h"

#include <string>

namespace qg
{

// A level objective bound to a section.
class Quest
{
public:
    virtual ~Quest() = default;

    virtual bool HasGoalPosition() const { return false; }
    virtual Vec3 GoalPosition() const { return Vec3(0.0f); }
    virtual void InitQuest() {}
    virtual void UpdateQuest() {}
    virtual bool IsTargetComplete() const { return complete; }
    virtual std::string ToString() const { return name; }

    // Succeeds once: raises succeeded with the quest.
    void Succeed();
    bool Succeeded() const { return hasSucceeded; }

    Event<Quest&> succeeded;
    std::string name = "Quest";
    int targetSection = 0;
    bool complete = false;

private:
    bool hasSucceeded = false;
};

} // namespace qg
