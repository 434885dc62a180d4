#pragma once

#include "levels/desert/level_desert_base.h"

namespace qg
{

// Level 4, the act's end: an entrance and one hall with alcoves where the
// shaman boss waits, on flat ground.
class LevelDesertLibraryOfStones : public LevelDesertBase
{
public:
    void Setup() override;

    std::shared_ptr<TerrainTexture> textureCastleFloor;

protected:
    void setupTextures() override;
    void setupDrops() override;
    void setupLight() override;
    void setupMusic() override;
    void setupDoodads() override;
    void setupPath() override;
    void setupShape() override;
};

} // namespace qg
