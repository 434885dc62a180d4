#pragma once

#include "levels/desert/level_desert_base.h"

namespace qg
{

// Level 0, the first a new player plays: three troll areas in a fixed order,
// a door and a boss arena with the tutorial war troll.
class LevelDesertTutorial : public LevelDesertBase
{
public:
    using Area = SandAreas;

protected:
    void setupTextures() override;
    void setupDrops() override;
    void setupDoodads() override;
    void setupPath() override;
    void setupShape() override;
    void setupMusic() override;
};

} // namespace qg
