#pragma once

#include "levels/forest/level_forest_base.h"

namespace qg
{

// Level 7, the act's end: a gate, then the fountain's hall and court where the
// satyr boss waits.
class LevelForestTheMagicFountain : public LevelForestBase
{
public:
    struct Area
    {
        static constexpr int WaterWood = 0;
        static constexpr int Temple = 1;
        static constexpr int Boss = 2;
    };

    void Setup() override;

protected:
    void setupDrops() override;
    void setupTextures() override;
    void setupDoodads() override;
    void setupPath() override;
    void setupShape() override;
    void setupMusic() override;
};

} // namespace qg
