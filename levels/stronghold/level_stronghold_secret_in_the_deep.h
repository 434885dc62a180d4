#pragma once

#include "levels/stronghold/level_stronghold_base.h"

namespace qg
{

// Secret in the Deep (10), the act's end-boss level: a fixed line of stone
// gates with ogre slaves before the ogre lord's arena over lava; the chest
// stands in the exit beyond the arena.
class LevelStrongholdSecretInTheDeep : public LevelStrongholdBase
{
public:
    struct Area
    {
        static constexpr int Halls = 0;
        static constexpr int Platforms = 1;
        static constexpr int Boss = 2;
    };

    void Setup() override;

protected:
    void setupTextures() override;
    void setupLiquid() override;
    void setupMusic() override;
    void setupDoodads() override;
    void setupPath() override;
    void setupShape() override;
};

} // namespace qg
