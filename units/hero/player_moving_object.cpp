/*
 * Keeps the footstep sound and the walkability grid in step with the hero: an update stores the
 * sound of the terrain below, a footstep plays the stored one, and a tile change builds a new grid
 * around the hero's tile.
 */
#include "units/hero/player_moving_object.h"

#include "core/context/scope.h"
#include "core/sound/audio_handler.h"
#include "engine/scene/transform.h"
#include "units/parts/mono_holder.h"
#include "units/parts/unit_manager.h"
#include "units/services/progression_services.h"
#include "world/grid/grid_manager.h"
#include "world/terrain/terrain_manager.h"
#include "world/terrain/terrain_node.h"

namespace qg
{

void PlayerMovingObject::UpdateUnit()
{
    MovingObject::UpdateUnit();
    const TerrainNode* node =
        TerrainManager::Of(ScopeOf(*this)).NodeAt(trans->Position() + Vec3(2.0f, 0.0f, 2.0f));
    // Where there is no node or texture, the last known sound stays in use.
    if (node && node->texture)
        currentFootstepSoundType = node->texture->soundType;
}

void PlayerMovingObject::HandleFootstep()
{
    if (AudioHandler* audio = monoHolder ? monoHolder->audioHandler.Get() : nullptr)
        audio->Play(currentFootstepSoundType, trans->Position());
    if (auto counters = ScopeOf(*this).Find<AchievementCounters>())
        counters->AddValue("StepsTaken", 1);
}

void PlayerMovingObject::OnTileChangedHandler()
{
    MovingObject::OnTileChangedHandler();
    auto gm = liveGrid();
    if (!gm)
        return;
    gm->CreateNewGrid(gridPos);
    // Blocking must follow CreateNewGrid, so that unit positions are marked on the new grid.
    if (UnitManager* units = UnitManager::Of(*this))
        units->BlockAllUnitPositionsInRange(gridPos);
}

} // namespace qg
