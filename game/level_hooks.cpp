/*
 * Builds two sets of callbacks, one for the quest steps of the level build and one for the
 * developer tools, and gives each to the level's context. The quest hooks look managers up in that
 * same context when called, while the developer hooks go through Game. Since the context owns the
 * hooks, they end together with the level they refer to.
 */
#include "game/level_hooks.h"

#include "core/context/context.h"
#include "core/devtools/developer_links.h"
#include "game/game.h"
#include "levels/quests/quest_item_generator.h"
#include "levels/quests/quest_manager.h"
#include "ui/ingame_gui.h"
#include "units/camera/gameplay_cam.h"
#include "world/definition/level_abstract.h"
#include "world/scenery/doodad_manager.h"
#include "world/services/quest_links.h"
#include "world/terrain/terrain_manager.h"

#include <memory>

namespace qg
{

namespace
{
// The captured scope is the context that will own the returned links, so the reference lasts as
// long as they do. Giving the links to a longer-lived owner would break this.
std::unique_ptr<QuestLinks> questLinks(const Context& scope)
{
    auto links = std::make_unique<QuestLinks>();
    links->placeQuestItems = &QuestItemGenerator::PlaceQuestItems;
    links->blockQuestItemAreas = [&scope](LevelAbstract& level)
    {
        // Looked up at the call rather than when the hook is made, so the manager may join the
        // context later. If it is missing, the step is skipped without a message.
        if (DoodadManager* doodads = scope.Get<DoodadManager>())
            QuestItemGenerator::BlockQuestItemAreas(level, *doodads);
    };
    links->spawnQuestItems = [&scope](LevelAbstract& level)
    {
        if (const TerrainManager* terrain = scope.Get<TerrainManager>())
            QuestItemGenerator::SpawnQuestItems(level, *terrain);
    };
    links->initQuests = [&scope](LevelAbstract& level)
    {
        // The quest manager comes from Game rather than from the scope, but the scope is passed on
        // for the quests to bind to.
        if (QuestManager* quests = Game::QuestManager())
            quests->InitQuests(level.quests, scope);
    };
    return links;
}

std::unique_ptr<DeveloperLinks> developerLinks(Game& game)
{
    auto links = std::make_unique<DeveloperLinks>();
    // Holds the Game by reference, so the Game has to outlive the context that owns this hook.
    links->restartLevel = [&game] { game.Restart(); };
    links->applyCameraPreset = []
    {
        if (GameplayCam* cam = Game::GameplayCam())
            cam->ApplyCameraPreset();
    };
    links->updateOnScreenControls = [](bool show)
    {
        if (IngameGui* gui = Game::IngameGui())
            gui->UpdateOnScreenControls(show);
    };
    return links;
}
} // namespace

void ProvideQuestLinks(Context& level)
{
    level.Own(questLinks(level));
}

void ProvideDeveloperLinks(Context& level, Game& game)
{
    level.Own(developerLinks(game));
}

} // namespace qg
