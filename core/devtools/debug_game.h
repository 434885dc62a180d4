#pragma once

#include "engine/scene/component.h"

namespace qg
{

// A level scene's developer switches: F9 rebuilds the running level, unless
// the game is paused under a window. The
// level and difficulty fields are kept for the scene and read by nobody.
class DebugGame : public Component
{
public:
    QG_COMPONENT(DebugGame)

    bool overrideLevelId = false;
    int levelId = 0;
    int seed = 0;
    bool overrideDifficulty = false;
    float difficulty = 1.0f;

    void Update() override;
};

} // namespace qg
