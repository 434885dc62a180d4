#pragma once

#include "core/context/maybe.h"
#include "engine/core/maths.h"
#include "engine/scene/component.h"
#include "units/parts/action_state.h"
#include "world/grid/grid_occupant.h"

#include <atomic>

namespace qg
{

struct Tile;
class EnemyRoot;
class GridManager;
class MapBlock;
class MonoHolder;
class SectionManager;
class Transform;

// The body of a unit: its id, the walkability tiles it blocks and the map
// block it stands in. Its owner part drives it through AwakeUnit, StartUnit,
// UpdateUnit and DestroyUnit. It reaches the level's grid and sections through
// its context at each call, so a body that outlives its level touches neither.
//
// The path finder copies id and gridRadius when a request is filed and asks
// tileIsFreeCondition on the main thread; its worker never reads a unit.
class StandingObject : public Component, public GridOccupant
{
public:
    StandingObject();
    StandingObject(const StandingObject& other);
    QG_COMPONENT(StandingObject)

    virtual void AwakeUnit();
    virtual void StartUnit();
    virtual void DestroyUnit();
    virtual void UpdateUnit();

    // Asked for a tile that another unit blocks: may this unit still treat it
    // as free? The body answers true.
    bool tileIsFreeCondition(const Tile& tile) const override;
    virtual ActionState GetCurAction() const { return ActionState::Idle; }
    bool IsInRunAction() const override { return GetCurAction() == ActionState::Run; }

    // Releases the footprint's tiles.
    void FreePosition();
    // Ends the body once: frees its tiles and leaves the unit registry.
    void die();
    bool IsDead() const { return isDead; }

    int Id() const override { return id; }
    int ID() const { return id; }
    const Vec2& GridPos() const override { return gridPos; }
    void SetGridPos(const Vec2& p) { gridPos = p; }
    float GridRadius() const override { return gridRadius; }
    const Vec2& GridRect() const override { return gridRect; }
    // Rotation about the vertical axis, 0 to 360 degrees.
    float Heading() const override;
    // The block the body stood in last, and the one it stands in now (null
    // off every block); both read through the level's sections at each call.
    MapBlock* GetMapBlock() const { return blockAt(lastKnownBlock); }
    void SetMapBlock(const MapBlock* block) { lastKnownBlock = indexOf(block); }
    MapBlock* CurrentMapBlock() const { return blockAt(currentBlock); }
    // Whether the body's cell lies in the level's walkability window; false
    // without one.
    bool InGrid() const;
    // The part table's enemy root; null without a table.
    qg::EnemyRoot* Enemy() const;

    // Withdraws the unit's path requests and ends the body before it goes.
    void OnDestroy() override;

    // Handed out when the body starts; a template or a copy not yet started
    // has none.
    int id = NoId;
    static constexpr int NoId = -1;
    Vec2 gridPos{0.0f};
    float gridRadius = 0.5f;
    Vec2 gridRect{0.0f};
    bool actHeight = true;
    bool isDead = false;
    MonoHolder* monoHolder = nullptr;
    Transform* trans = nullptr;

    // Ids run on for the whole run of the program, across levels, and never
    // equal a tile's "no blocker" value.
    static int PeekNextId() { return idCounter.load(); }

protected:
    // Follows the body's cell: moves the blocked tiles along with it.
    void UpdateGridPos();
    // After every cell change and once at start.
    virtual void OnTileChangedHandler();

    // The walkability grid service of the body's level.
    Maybe<GridManager> liveGrid() const;

private:
    // A block as its place in the level's list of blocks, so that a body
    // keeps no pointer into its level across frames.
    static constexpr int NoBlock = -1;
    MapBlock* blockAt(int index) const;
    int indexOf(const MapBlock* block) const;

    int currentBlock = NoBlock;
    int lastKnownBlock = NoBlock;
    static std::atomic<int> idCounter;
};

} // namespace qg
