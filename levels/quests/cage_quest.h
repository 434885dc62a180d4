#pragma once

#include "engine/core/handle.h"
#include "levels/quests/quest.h"

#include <string>
#include <vector>

namespace qg
{

class Gate;
class MobSpawner;

// Survive an arena: the hero entering it shuts its entrance and exit and
// starts its spawners; the exit opens once every monster and spawner of the
// arena is done. An arena already clear lets the hero through silently.
class CageQuest : public Quest
{
public:
    CageQuest(std::shared_ptr<LevelSection> section, std::string testFlightCheckpointText);

    void InitQuest() override;
    bool IsQuestTargetComplete() override;
    void SucceedQuest() override;
    std::string ToString() const override { return "CageQuest"; }

    bool PlayerCaged() const { return playerCaged; }
    Gate* Door1() const { return door1.Get(); }
    Gate* Door2() const { return door2.Get(); }

protected:
    std::string GetHelpText() const override { return helpText; }

private:
    bool arenaIsClear() const;

    Ref<Gate> door1;
    Ref<Gate> door2;
    bool playerCaged = false;
    bool skipMessages = false;
    std::vector<Ref<MobSpawner>> spawners;
    std::string startText;
    std::string succeedText;
    std::string helpText;
};

} // namespace qg
