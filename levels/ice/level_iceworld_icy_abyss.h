#pragma once

#include "levels/ice/level_iceworld_base.h"

namespace qg
{

// Icy Abyss (11): caves, ledges and floes of ghouls, frost wyrms and
// skeletons; exactly one area carries a key, cage or bridge quest.
class LevelIceworldIcyAbyss : public LevelIceworldBase
{
public:
    struct Area
    {
        static constexpr int Path = 0;
        static constexpr int Labyrinth = 1;
        static constexpr int Abyss = 2;
        static constexpr int Boss = 3;
    };

protected:
    void setupTextures() override;
    void setupMusic() override;
    void setupDoodads() override;
    void setupPath() override;
    void setupShape() override;
};

} // namespace qg
