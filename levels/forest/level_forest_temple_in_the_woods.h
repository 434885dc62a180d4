#pragma once

#include "levels/forest/level_forest_base.h"

namespace qg
{

// Level 6: temple wings and flooded woods, one of them behind a key or two
// buttons, gated by the kinds of the areas they join, and a satyr boss in the
// last hall.
class LevelForestTempleInTheWoods : public LevelForestBase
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
    void setupLight() override;
    void setupDrops() override;
    void setupTextures() override;
    void setupDoodads() override;
    void setupPath() override;
    void setupMusic() override;
    void setupShape() override;
};

} // namespace qg
