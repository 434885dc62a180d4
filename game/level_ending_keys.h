#pragma once

#include "engine/scene/component.h"

namespace qg
{

// Developer keys over a running level: 1 opens the end chest, 2 completes
// the story quest, 3 lets the hero die. Scripted runs end levels with them;
// they act only when the tooling option turns them on.
class LevelEndingKeys : public Component
{
public:
    QG_COMPONENT(LevelEndingKeys)

    static inline bool Enabled = false;

    void Update() override;
};

} // namespace qg
