#pragma once

#include "levels/ice/level_iceworld_base.h"

namespace qg
{

// The arena (100): three small sections with one troll on the ice world's
// ground, no scenery and no music. The level factory also makes it for an
// id it does not know.
class LevelArena : public LevelIceworldBase
{
public:
    struct Area
    {
        static constexpr int Halls = 0;
        static constexpr int Platforms = 1;
        static constexpr int Boss = 2;
    };

protected:
    void setupDrops() override;
    void setupLight() override;
    void setupMusic() override {}
    void setupDoodads() override;
    void setupPath() override;
    void setupShape() override;
};

} // namespace qg
