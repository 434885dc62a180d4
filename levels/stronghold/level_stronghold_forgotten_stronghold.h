#pragma once

#include "levels/stronghold/level_stronghold_base.h"

namespace qg
{

// Forgotten Stronghold (9): dwarven halls and bridges over lava with mad
// dwarfs and ogre slaves; exactly one area carries a quest.
class LevelStrongholdForgottenStronghold : public LevelStrongholdBase
{
public:
    struct Area
    {
        static constexpr int Halls = 0;
        static constexpr int Platforms = 1;
        static constexpr int Boss = 2;
    };

protected:
    void setupTextures() override;
    void setupLiquid() override;
    void setupMusic() override;
    void setupDoodads() override;
    void setupPath() override;
    void setupShape() override;
};

} // namespace qg
