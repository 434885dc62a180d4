// Two levels played one after the other in one process: everything the first
// level's context held ends with it, and the second starts from new objects.

#include "tests/support/booted_game.h"

#include "core/context/scope.h"
#include "core/data/props.h"
#include "core/devtools/developer_links.h"
#include "engine/assets/template.h"
#include "engine/core/random.h"
#include "world/definition/level_abstract.h"
#include "world/scenery/ao_baker.h"
#include "world/scenery/doodad_manager.h"
#include "world/services/level_driver.h"
#include "world/services/quest_links.h"
#include "world/services/stand_in_cache.h"
#include "world/terrain/terrain_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>

namespace qg
{
namespace
{

// What the test can still ask of a level once it has gone: weak handles,
// and marks left on its services that a later level must not show.
struct LevelTrace
{
    Ref<Game> driver;
    std::weak_ptr<TerrainNodeGrid> nodes;
    std::weak_ptr<MapGrid> cells;
    std::weak_ptr<Template> keptStandIn;
};

class TwoLevels : public test::BootedGame
{
protected:
    const Context& scope() const { return ScopeOf(world.get()); }

    // The running level's services, checked to be its own, then marked.
    LevelTrace traceRunningLevel()
    {
        LevelTrace trace;
        Game* game = Game::Instance();
        EXPECT_NE(game, nullptr);
        if (!game)
            return trace;
        const Context& level = scope();
        EXPECT_EQ(level.ScopeName(), "level");
        TerrainManager* terrain = level.Get<TerrainManager>();
        DoodadManager* doodads = level.Get<DoodadManager>();
        StandInCache* standIns = level.Get<StandInCache>();
        EXPECT_TRUE(terrain && doodads && standIns);
        if (!terrain || !doodads || !standIns)
            return trace;
        // The grids are this level's own, the build's scenery data dropped.
        EXPECT_EQ(&terrain->Nodes(), game->Level()->nodes.get());
        EXPECT_EQ(&terrain->MapCells(), game->Level()->map.get());
        EXPECT_FALSE(terrain->Tiles().Empty());
        EXPECT_EQ(doodads->Level(), nullptr);
        EXPECT_TRUE(doodads->DoodadMap().Empty());
        EXPECT_FALSE(doodads->DoodadInfoMap().Empty());
        EXPECT_TRUE(level.Find<LevelDriver>());
        EXPECT_TRUE(level.Find<QuestLinks>());
        EXPECT_TRUE(level.Find<DeveloperLinks>());
        // The baker is done with and gone once the level plays.
        EXPECT_FALSE(level.Find<AOBaker>());

        trace.driver.Reset(game);
        trace.nodes = game->Level()->nodes;
        trace.cells = game->Level()->map;
        trace.keptStandIn = standIns->TemplateFor(
            "Test/Marker", [] { return std::make_shared<Template>("Test/Marker", "Marker"); });
        terrain->SetTileSize(6);
        return trace;
    }
};

TEST_F(TwoLevels, NothingOfTheFirstLevelIsReachableFromTheSecond)
{
    Boot();
    StartLevel(1, 5);
    LevelTrace first = traceRunningLevel();
    ASSERT_FALSE(HasFailure());

    // Between the levels only the game context answers.
    GoTo(S::LevelMenu);
    EXPECT_EQ(scope().ScopeName(), "game");
    EXPECT_FALSE(scope().Find<LevelDriver>());
    EXPECT_FALSE(scope().Find<TerrainManager>());
    EXPECT_FALSE(scope().Find<DoodadManager>());
    EXPECT_FALSE(scope().Find<StandInCache>());
    EXPECT_FALSE(scope().Find<QuestLinks>());
    EXPECT_FALSE(scope().Find<AOBaker>());
    EXPECT_EQ(first.driver.Get(), nullptr);
    EXPECT_TRUE(first.nodes.expired());
    EXPECT_TRUE(first.cells.expired());
    EXPECT_TRUE(first.keptStandIn.expired());

    StartLevel(2, 7);
    const Context& second = scope();
    const TerrainManager* terrain = second.Get<TerrainManager>();
    StandInCache* standIns = second.Get<StandInCache>();
    ASSERT_TRUE(terrain && standIns);
    EXPECT_EQ(terrain->TileSize(), 4) << "the first level's terrain service is not the second's";
    bool madeAnew = false;
    standIns->TemplateFor("Test/Marker",
                          [&]
                          {
                              madeAnew = true;
                              return std::make_shared<Template>("Test/Marker", "Marker");
                          });
    EXPECT_TRUE(madeAnew) << "the second level's stand-ins start empty";
    LevelTrace secondTrace = traceRunningLevel();
    EXPECT_NE(secondTrace.driver.Get(), nullptr);
}

// The random level with one seed is one level, whatever the game drew
// before it: a seed noted from a play brings that play's level back.
TEST_F(TwoLevels, TheRandomLevelOfOneSeedIsTheSameLevelEachTime)
{
    Boot();
    std::string first;
    for (int drawsBetween : {0, 1, 2, 3})
    {
        SCOPED_TRACE(drawsBetween);
        GoTo(S::LevelMenu);
        for (int i = 0; i < drawsBetween; ++i)
            Random::Global().Range(0, 8);
        StartLevel(Props::LEVEL_RANDOM, 44);
        ASSERT_NE(Game::Instance()->Level(), nullptr);
        const std::string picked = typeid(*Game::Instance()->Level()).name();
        if (first.empty())
            first = picked;
        EXPECT_EQ(picked, first);
        EXPECT_EQ(Game::Instance()->Seed(), 44);
    }
}

} // namespace
} // namespace qg
