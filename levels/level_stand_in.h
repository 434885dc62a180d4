#pragma once

#include "world/build/level_abstract.h"

namespace qg
{

// A plain definition that stands in for a level whose own definition is not
// written yet: three sections of rooms with a gate between them, the
// desert's height values, no scenery, monsters or quests. End-boss ids keep
// their end-boss flag.
class LevelStandIn : public LevelAbstract
{
public:
    explicit LevelStandIn(int levelId);

    void Setup() override;

    // Registers the stand-in for every level id that has no definition yet.
    static void RegisterForMissingLevels();

protected:
    void setupFog() override {}
    void setupTextures() override;
    void setupDrops() override {}
    void setupDoodads() override {}
    void setupPath() override {}
    void setupLight() override;
    void setupMusic() override {}
    void setupShape() override;

private:
    int standInId;
};

} // namespace qg
