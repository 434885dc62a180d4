#pragma once

#include "engine/scene/component.h"

#include <memory>

namespace qg
{

class LevelSection;
class Quest;

// Base of the level objects a quest acts on: gates, switches and spawners.
// The placement gives it its section; the quest manager binds it to the
// quests of that section.
class QuestItem : public Component
{
public:
    QG_COMPONENT(QuestItem)

    const std::shared_ptr<LevelSection>& Section() const { return section; }
    void SetSection(std::shared_ptr<LevelSection> value) { section = std::move(value); }
    // The bound quest; null when unbound or when the quest is gone.
    Quest* GetQuest() const { return quest.lock().get(); }
    bool HasQuest() const { return !quest.expired(); }
    void SetQuest(const std::shared_ptr<Quest>& value) { quest = value; }
    void ClearQuest() { quest.reset(); }

    // Its quest succeeded.
    virtual void SucceedQuest() {}

protected:
    std::shared_ptr<LevelSection> section;
    std::weak_ptr<Quest> quest;
};

} // namespace qg
