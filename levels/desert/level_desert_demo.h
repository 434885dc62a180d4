#pragma once

#include "levels/desert/level_desert_base.h"

namespace qg
{

// A fixed-layout variant of Dusty Paths that no level id leads to.
class LevelDesertDemo : public LevelDesertBase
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
