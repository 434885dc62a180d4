#pragma once

#include "engine/scene/component.h"

namespace qg
{

// The act IV fight director: its progress is its counter / 3.
class DarkMageQuest : public Component
{
public:
    QG_COMPONENT(DarkMageQuest)
    float QuestProgress() const { return float(progressCounter) / 3.0f; }
    int progressCounter = 0;
};

} // namespace qg
