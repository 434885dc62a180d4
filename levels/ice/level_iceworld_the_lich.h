#pragma once

#include "levels/ice/level_iceworld_base.h"

namespace qg
{

// The Lich (13), the final end-boss level: a flat tower hall with the dark
// mage, built from a fixed seed so it is the same on every visit.
class LevelIceworldTheLich : public LevelIceworldBase
{
public:
    enum class Area
    {
        Platforms = 0,
        Huge = 1,
        Boss = 2
    };

    static constexpr int32_t fixedSeed = -929419328;

    LevelIceworldTheLich();

    void Setup() override;

protected:
    void setupFog() override;
    void setupTextures() override;
    void setupDrops() override;
    void setupMusic() override;
    void setupDoodads() override;
    void setupPath() override;
    void setupShape() override;
};

} // namespace qg
