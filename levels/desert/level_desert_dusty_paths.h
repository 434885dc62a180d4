#pragma once

#include "levels/desert/level_desert_base.h"
#include "world/layout/map_block_template.h"

namespace qg
{

// Level 2: three open areas in a random order, a quest on one of them, and a
// snake or troll boss at the end.
class LevelDesertDustyPaths : public LevelDesertBase
{
public:
    using Area = SandAreas;

    // The level's block templates; the boss template's deeps growth is
    // drawn while they are made.
    struct Templates
    {
        explicit Templates(int shrineDeeps);

        MapBlockTemplate start;
        MapBlockTemplate openField;
        MapBlockTemplate walledDeeps;
        MapBlockTemplate deeps;
        MapBlockTemplate platform;
        MapBlockTemplate gate;
        MapBlockTemplate boss;
        MapBlockTemplate switchBlock;
        MapBlockTemplate shrineBlock;
    };

    // The scenery rules of the level, shared with its fixed-layout variant.
    static void AddDoodads(LevelDesertBase& level);

protected:
    void setupTextures() override;
    void setupDrops() override;
    void setupDoodads() override;
    void setupPath() override;
    void setupShape() override;
    void setupMusic() override;
};

} // namespace qg
