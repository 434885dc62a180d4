#pragma once

#include "levels/ice/level_iceworld_base.h"

namespace qg
{

// Frozen Fortress (12): halls of skeletons, liches and ghouls behind dark
// gates; exactly one area carries a key or cage quest.
class LevelIceworldFrozenFortress : public LevelIceworldBase
{
public:
    struct Area
    {
        static constexpr int Platforms = 0;
        static constexpr int Huge = 1;
        static constexpr int Boss = 2;
    };

    void Setup() override;

protected:
    void setupTextures() override;
    void setupMusic() override;
    void setupDoodads() override;
    void setupPath() override;
    void setupShape() override;
};

} // namespace qg
