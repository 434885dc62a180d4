/*
 * Places a unit's body in the level and keeps its footprint and map block up to date. StartUnit
 * registers the body and works out its first cell; UpdateGridPos then acts only when the cell
 * changes. DestroyUnit and OnDestroy both end in die.
 */
#include "units/parts/standing_object.h"

#include "core/context/scope.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "units/parts/mono_holder.h"
#include "units/parts/unit_manager.h"
#include "world/grid/grid_manager.h"
#include "world/grid/pathfinder.h"
#include "world/grid/tile.h"
#include "world/layout/section_manager.h"
#include "world/terrain/terrain_manager.h"

#include <algorithm>
#include <cmath>

namespace qg
{

std::atomic<int> StandingObject::idCounter{Tile::NoBlocker + 1};

StandingObject::StandingObject() = default;

// Every copy is a body of its own, with an id of its own once it starts.
StandingObject::StandingObject(const StandingObject& other)
    : Component(other), gridPos(other.gridPos), gridRadius(other.gridRadius), gridRect(other.gridRect),
      actHeight(other.actHeight)
{
}

float StandingObject::Heading() const
{
    const Transform* t = GetTransform();
    if (!t)
        return 0.0f;
    // Rounded to a thousandth of a degree, so that a unit turned to 45 reads
    // 45 and not 45.00001 after the quaternion round trip.
    return Repeat360(std::round(YawOf(t->Forward()) * 1000.0f) / 1000.0f);
}

qg::EnemyRoot* StandingObject::Enemy() const
{
    return monoHolder ? monoHolder->enemy.Get() : nullptr;
}

void StandingObject::AwakeUnit()
{
    monoHolder = MonoHolder::Of(*GetGameObject());
    trans = GetTransform();
}

void StandingObject::StartUnit()
{
    // A second start keeps the id already drawn. It is set before AddToUnits, so the registry
    // receives a body that has one.
    if (id == NoId)
        id = idCounter++;
    // The steps below read trans, which stays null until AwakeUnit has run.
    if (!monoHolder)
        AwakeUnit();
    if (UnitManager* units = UnitManager::Of(*this))
        units->AddToUnits(this);
    Vec3 position = trans->Position();
    gridPos = GridManager::WorldToGridInt(position);
    if (actHeight)
        trans->SetPosition(
            Vec3(position.x, TerrainManager::Of(ScopeOf(*this)).HeightAt(position), position.z));
    OnTileChangedHandler();
}

void StandingObject::UpdateUnit() {}

void StandingObject::DestroyUnit()
{
    die();
}

void StandingObject::UpdateGridPos()
{
    Vec2 cell = GridManager::WorldToGridInt(trans->Position());
    if (cell == gridPos)
        return;
    if (auto gm = liveGrid())
    {
        // The old footprint is released before the new one is blocked. After a short step the two
        // can overlap, and the reverse order would free shared tiles that the body still covers.
        gm->ForEachTileInRadius(gridPos, gridRadius, gridRect, gm->UnblockHandler(), this);
        gm->ForEachTileInRadius(cell, gridRadius, gridRect, gm->BlockHandler(), this);
    }
    // Changed only now, because the release above needs the old cell. Without a grid the cell is
    // still followed.
    gridPos = cell;
    OnTileChangedHandler();
}

void StandingObject::OnTileChangedHandler()
{
    auto sections = ScopeOf(*this).Find<SectionManager>();
    currentBlock = sections ? indexOf(sections->FindMapBlockByPosition(trans->Position())) : NoBlock;
    // Stepping from block 2 onto ground outside every block sets currentBlock to NoBlock, while
    // lastKnownBlock stays 2.
    if (currentBlock != NoBlock)
        lastKnownBlock = currentBlock;
}

MapBlock* StandingObject::blockAt(int index) const
{
    if (index == NoBlock)
        return nullptr;
    auto sections = ScopeOf(*this).Find<SectionManager>();
    // An index past the end gives null: index 5 needs at least six blocks in the list.
    if (!sections || index >= int(sections->Blocks().size()))
        return nullptr;
    return sections->Blocks()[size_t(index)];
}

int StandingObject::indexOf(const MapBlock* block) const
{
    // A null block skips the lookup and comes out as NoBlock, as does a block that is not in the
    // list.
    auto sections = block ? ScopeOf(*this).Find<SectionManager>() : Maybe<SectionManager>();
    if (!sections)
        return NoBlock;
    const std::vector<MapBlock*>& blocks = sections->Blocks();
    auto found = std::find(blocks.begin(), blocks.end(), block);
    return found == blocks.end() ? NoBlock : int(found - blocks.begin());
}

Maybe<GridManager> StandingObject::liveGrid() const
{
    return ScopeOf(*this).Find<GridManager>();
}

bool StandingObject::InGrid() const
{
    auto gm = liveGrid();
    return gm && gm->GetGrid().IsInGrid(gridPos);
}

void StandingObject::FreePosition()
{
    if (auto gm = liveGrid())
        gm->ForEachTileInRadius(gridPos, gridRadius, gridRect, gm->UnblockHandler(), this);
}

void StandingObject::die()
{
    if (isDead)
        return;
    // Set before the calls below, so that one leading back here returns at once and the tiles are
    // not released twice.
    isDead = true;
    FreePosition();
    if (UnitManager* units = UnitManager::Of(*this))
        units->RemoveFromUnits(this);
}

void StandingObject::OnDestroy()
{
    // Done outside die, which returns early for a body that has already ended; its path requests
    // are withdrawn even then.
    if (Pathfinder* pathfinder = Pathfinder::Of(*this))
        pathfinder->RemoveRequestsOf(this);
    // No tile or registry entry may outlive the body, whatever its owner did.
    die();
}

bool StandingObject::tileIsFreeCondition(const Tile&) const
{
    return true;
}

} // namespace qg
