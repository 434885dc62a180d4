// Whole builds of a level definition for the level tests: its dump for the
// golden fixtures, and the build invariants over many seeds.
#pragma once

#include "tests/levels/quest_item_dump.h"
#include "tests/world/build_invariants.h"
#include "tests/world/level_dump.h"
#include "tests/world/level_world_scope.h"
#include "tests/world/test_levels.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "game/level_hooks.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace qg::test
{

struct LevelCase
{
    const char* name;
    int levelId;
    std::unique_ptr<LevelAbstract> (*make)();
};

template <class L> std::unique_ptr<LevelAbstract> makeLevel()
{
    return std::make_unique<L>();
}

inline std::string buildAndDump(const LevelCase& c, uint32_t seed)
{
    World world;
    LevelWorldScope scope(world);
    ProvideQuestLinks(scope.level);
    auto level = c.make();
    LevelBuilder builder(scope.level);
    AttachLevel(builder, *level, seed, c.levelId);
    EXPECT_TRUE(builder.RunToEnd());
    return DumpLevel(*level) + DumpBuild(*level, scope.Doodads()) + DumpQuestItems(*level);
}

// Builds the level for seeds 1 to 50 and checks the build invariants, that
// every section got the blocks of its templates and that no error was logged.
// Gives the number of placed quest items over all seeds.
inline int checkFiftySeeds(const LevelCase& c)
{
    int monsters = 0;
    int questItems = 0;
    for (uint32_t seed = 1; seed <= 50; ++seed)
    {
        const std::string where = std::string(c.name) + " seed " + std::to_string(seed);
        LogCapture log;
        World world;
        LevelWorldScope scope(world);
        ProvideQuestLinks(scope.level);
        auto level = c.make();
        LevelBuilder builder(scope.level);
        AttachLevel(builder, *level, seed, c.levelId);
        while (builder.LevelProcessingStep() < 19 &&
               builder.WaitFrames() + builder.LevelProcessingStep() < 400)
            builder.ProcessLevelGeneration();
        EXPECT_EQ(builder.LevelProcessingStep(), 19) << where;
        if (builder.LevelProcessingStep() != 19 || !builder.SceneryPlacer())
            return questItems;
        const bool bossWarned = log.Contains(LogLevel::Warning, "No free position for the boss");
        checkBuild(*level, scope.Doodads(), *builder.SceneryPlacer(), bossWarned, where);
        questItems += checkQuestItems(*level, scope.Doodads(), where);
        for (const auto& section : level->sections)
            EXPECT_EQ(section->blocks.size(),
                      section == level->sections.front() ? 1u : section->blockTemplates.size())
                << where << " section " << section->id;
        EXPECT_EQ(log.Count(LogLevel::Error), 0) << where;
        monsters += int(level->monsterTemplates.size());
        if (::testing::Test::HasFailure())
            break;
    }
    EXPECT_GE(monsters, 50) << c.name; // every level places at least its boss
    return questItems;
}

} // namespace qg::test
