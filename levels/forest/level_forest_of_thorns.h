#pragma once

#include "levels/forest/level_forest_base.h"

namespace qg
{

// Level 5: two wooded areas, a key on one of them or none, and an ogre at
// the end; troll huts stand among the trees.
class LevelForestOfThorns : public LevelForestBase
{
public:
    struct Area
    {
        static constexpr int Wood = 0;
        static constexpr int TreeIsle = 1;
        static constexpr int Village = 2;
        static constexpr int Boss = 3;
    };

protected:
    void setupDrops() override;
    void setupLight() override;
    void setupMusic() override;
    void setupDoodads() override;
    void setupPath() override;
    void setupShape() override;
};

} // namespace qg
