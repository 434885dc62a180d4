#pragma once

#include "engine/scene/component.h"

namespace qg
{

// The end chest guarded by chest keepers.
class ChestQuest : public Component
{
public:
    QG_COMPONENT(ChestQuest)

    // A chest keeper (mini boss) has died.
    void KeeperDefeated() { keeperDefeated = true; }
    bool IsKeeperDefeated() const { return keeperDefeated; }

private:
    bool keeperDefeated = false;
};

} // namespace qg
