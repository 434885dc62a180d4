#pragma once

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/maths.h"

#include <memory>
#include <string>
#include <vector>

namespace qg
{

class Context;
class LevelSection;
class QuestItem;

// A level objective bound to the section it guards. The quest manager tests
// it once per frame and succeeds it once; the level objects of its section
// (its receivers, chiefly the gate) hear of the success. The base never
// completes.
class Quest : public std::enable_shared_from_this<Quest>
{
public:
    using QuestEventDelegate = Event<Quest&>;

    Quest(std::shared_ptr<LevelSection> section, std::string testFlightCheckpointText);
    virtual ~Quest() = default;
    Quest(const Quest&) = delete;
    Quest& operator=(const Quest&) = delete;

    virtual void InitQuest() {}
    virtual void UpdateQuest() {}
    virtual bool IsQuestTargetComplete() { return false; }
    // Tells every receiver, marks the quest finished and raises succeeded.
    virtual void SucceedQuest();
    virtual bool HasGoalPosition() const { return false; }
    virtual Vec3 GoalPosition() const { return Vec3(0.0f); }
    // The class name, for the log.
    virtual std::string ToString() const { return "Quest"; }

    // The help text as a notice; a quest with a goal becomes the compass's
    // tracked quest.
    void ShowHelp();

    bool IsFinished() const { return finished; }
    const LevelSection* TargetSection() const { return targetSection.get(); }
    int TargetSectionId() const;
    const std::vector<Ref<QuestItem>>& Receivers() const { return receivers; }
    void SetReceivers(std::vector<Ref<QuestItem>> value) { receivers = std::move(value); }
    void AddReceiver(QuestItem& item);
    // The level the quest runs in; the quest manager sets it before InitQuest.
    void SetScope(const Context& level) { scope = &level; }

    QuestEventDelegate succeeded;
    std::string testFlightCheckpointText;

protected:
    virtual std::string GetHelpText() const { return ""; }
    void OnSucceded() { succeeded.Raise(*this); }

    // The level's context once set, else an empty one.
    const Context& Scope() const;

    std::shared_ptr<LevelSection> targetSection;
    // Scene objects of the target section, bound by the quest manager.
    std::vector<Ref<QuestItem>> receivers;
    bool finished = false;

private:
    const Context* scope = nullptr;
};

} // namespace qg
