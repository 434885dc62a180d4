#pragma once

#include "levels/stronghold/level_stronghold_base.h"

namespace qg
{

// The Caves (8): tunnels, caverns and abyss ledges with ogres and trolls, a
// cage, key or closing gate after each area, no liquid.
class LevelStrongholdTheCaves : public LevelStrongholdBase
{
public:
    struct Area
    {
        static constexpr int Cave = 0;
        static constexpr int Labyrinth = 1;
        static constexpr int Abyss = 2;
        static constexpr int Boss = 3;
    };

    void Setup() override;

protected:
    void setupFog() override;
    void setupTextures() override;
    void setupLight() override;
    void setupMusic() override;
    void setupDoodads() override;
    void setupPath() override;
    void setupShape() override;
};

} // namespace qg
