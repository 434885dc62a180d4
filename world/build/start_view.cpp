/*
 * Moves the object named "GameplayCam" to the level's start position at ground height, and does
 * nothing without a current world or that object.
 */
#include "world/build/start_view.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "world/definition/level_abstract.h"
#include "world/terrain/terrain_manager.h"

namespace qg
{

void StartView::LookAtStart(const LevelAbstract& level, const TerrainManager& terrain)
{
    World* world = World::Current();
    GameObject* rig = world ? world->Find("GameplayCam") : nullptr;
    if (!rig)
        return;
    Vec3 start(level.startPosition.x, 0.0f, level.startPosition.y);
    // Without terrain tiles the rig stays at height 0.
    if (!terrain.Tiles().Empty())
        start.y = terrain.HeightAt(start);
    rig->GetTransform().SetPosition(start);
}

} // namespace qg
