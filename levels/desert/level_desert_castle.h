#pragma once

#include "levels/desert/level_desert_base.h"

namespace qg
{

// Level 3: a walled castle of courts and halls behind a gate, two areas in a
// random order, a quest on one of them, and a bandit boss in the last court.
class LevelDesertCastle : public LevelDesertBase
{
public:
    struct Area
    {
        static constexpr int Buildings = 0;
        static constexpr int Platforms = 1;
        static constexpr int Boss = 2;
    };

    std::shared_ptr<TerrainTexture> textureCastleFloor;

protected:
    void setupTextures() override;
    void setupDrops() override;
    void setupDoodads() override;
    void setupPath() override;
    void setupMusic() override;
    void setupShape() override;
};

} // namespace qg
