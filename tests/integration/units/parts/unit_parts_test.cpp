/*
 * Runs the parts of a unit together in a live world: its part table, body, path requests, state
 * machine, spawner link and loot. Most tests build a template, spawn a copy of it and step the
 * world with Frame, because a body takes its id when it starts and not when it is spawned.
 * Blocking tiles is a separate step, so tests that count blocked tiles first call
 * BlockAllUnitPositions or BlockTile themselves. The way out is covered as well: death and
 * destruction both have to take the unit out of the registry and off the grid.
 */
#include "core/state/state.h"
#include "core/state/state_bridge.h"
#include "core/state/state_machine.h"
#include "enemies/spawners/mob_spawner.h"
#include "units/movement/animated_object.h"
#include "units/parts/item_container.h"
#include "units/parts/spawnable.h"
#include "units/parts/unit_behaviour.h"
#include "units/unit_fixture.h"
#include "world/grid/tile.h"
#include "world/layout/level_section.h"
#include "world/layout/map_block.h"
#include "world/layout/map_block_template.h"
#include "world/layout/section_manager.h"
#include "world/loot/inventory.h"

namespace qg::test
{
namespace
{

using UnitParts = UnitTest;

// The table holds pointers between parts of one object, so each is compared with the spawned
// copy's own component. A copy that kept the template's pointers would fail here although none of
// them is null.
TEST_F(UnitParts, ACopyFindsItsOwnModelAndParts)
{
    GameObject& tmpl =
        Template("Grunt", {.moving = true, .controller = true, .attackable = true, .enemy = true});
    // Added before spawning, so that the copy has to bring its own AnimatedObject and point its
    // table at that one.
    tmpl.AddComponent<AnimatedObject>();
    GameObject* unit = Spawn(tmpl, Vec3(4, 0, 4));
    MonoHolder* table = unit->GetComponent<MonoHolder>();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->trans, &unit->GetTransform());
    EXPECT_EQ(table->interactiveObject, unit->GetComponent<InteractiveObject>());
    EXPECT_EQ(table->movingObject, unit->GetComponent<MovingObject>());
    // Asserted first because the comparison below would also hold if both sides were null.
    ASSERT_NE(table->animatedObject, nullptr);
    EXPECT_EQ(table->animatedObject, unit->GetComponent<AnimatedObject>());
    EXPECT_EQ(table->standingObject, table->movingObject) << "the moving part is the body";
    EXPECT_EQ(table->characterController, unit->GetComponent<CharacterController>());
    EXPECT_EQ(table->attackable, unit->GetComponent<Attackable>());
    EXPECT_EQ(table->enemy, unit->GetComponent<Enemy>());
    // The link runs both ways: the enemy part must lead back to the same table.
    EXPECT_EQ(table->enemy->monoHolder, table);
    EXPECT_EQ(table->player, nullptr);
    ASSERT_NE(table->ModelTransform(), nullptr);
    EXPECT_EQ(table->ModelTransform()->Parent(), &unit->GetTransform());
    EXPECT_EQ(unit->GetComponent<InteractiveObject>()->CurrentAction(), ActionState::Idle);
    EXPECT_EQ(unit->GetComponent<StandingObject>()->Enemy(), unit->GetComponent<Enemy>());
}

TEST_F(UnitParts, AUnitWithoutModelChildLogsIt)
{
    // Capturing has to begin before the component is added: no frame runs in this test, so the
    // error comes from AddComponent itself.
    LogCapture log;
    GameObject* plain = world->CreateObject("Rock");
    plain->AddComponent<InteractiveObject>();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Found no Model in Rock"));
    EXPECT_EQ(plain->GetComponent<InteractiveObject>()->Model(), nullptr);
}

TEST_F(UnitParts, BodiesTakeRunWideIdsRegisterAndSitOnTheirCell)
{
    GameObject& tmpl = Template("Post");
    // Ids run on from one test to the next, so the expected values are relative to the counter.
    // Peeking uses no id up: the first body to start still gets this one.
    int next = StandingObject::PeekNextId();
    GameObject* a = Spawn(tmpl, Vec3(2.1f, 5, 3.3f));
    GameObject* b = Spawn(tmpl, Vec3(6, 0, 6));
    Frame();
    auto* bodyA = a->GetComponent<StandingObject>();
    auto* bodyB = b->GetComponent<StandingObject>();
    EXPECT_EQ(bodyA->ID(), next);
    EXPECT_EQ(bodyB->ID(), next + 1);
    // World x and z become grid x and y. 2.1 and 3.3 land in cells 5 and 8, so a cell is narrower
    // than one world unit.
    EXPECT_EQ(bodyA->GridPos(), Vec2(5, 8));
    EXPECT_FLOAT_EQ(a->GetTransform().Position().y, 0.0f) << "set onto the terrain";
    EXPECT_EQ(units->Units(), (std::vector<StandingObject*>{bodyA, bodyB}));
    EXPECT_EQ(BlockedBy(bodyA), 0) << "nothing is blocked before play starts";
    // Starting a body leaves the grid alone; this call blocks the tiles of the registered units.
    // One cell to each side of the centre gives 3 x 3 = 9 tiles.
    units->BlockAllUnitPositions();
    EXPECT_EQ(BlockedBy(bodyA), 9) << "radius 0.5 reaches one cell to each side";
}

// Ids are handed out when a body starts: a template and a fresh copy have
// none, and no id reads as a free tile's "no blocker".
TEST_F(UnitParts, BodiesTakeTheirIdsWhenTheyStart)
{
    GameObject& tmpl = Template("Post");
    EXPECT_EQ(tmpl.GetComponent<StandingObject>()->Id(), StandingObject::NoId);
    EXPECT_NE(StandingObject::PeekNextId(), Tile::NoBlocker);
    GameObject* a = Spawn(tmpl, Vec3(6, 0, 6));
    EXPECT_EQ(a->GetComponent<StandingObject>()->Id(), StandingObject::NoId) << "not started yet";
    Frame();
    const int first = a->GetComponent<StandingObject>()->Id();
    EXPECT_GT(first, Tile::NoBlocker);
    // The source has already started and owns an id, which is the case where a plain copy of the
    // fields would give two bodies the same one.
    GameObject* copy = Spawn(*a, Vec3(10, 0, 10));
    EXPECT_EQ(copy->GetComponent<StandingObject>()->Id(), StandingObject::NoId) << "a copy is a new body";
    Frame();
    // Exactly one higher: neither the template nor the act of copying used up an id in between.
    EXPECT_EQ(copy->GetComponent<StandingObject>()->Id(), first + 1);
    EXPECT_EQ(a->GetComponent<StandingObject>()->Id(), first) << "kept for the body's life";
}

TEST_F(UnitParts, DeathFreesTheTilesAndLeavesTheRegistryOnce)
{
    GameObject& tmpl = Template("Post", {.enemy = true});
    GameObject* unit = Spawn(tmpl, Vec3(6, 0, 6));
    Frame();
    auto* body = unit->GetComponent<StandingObject>();
    units->BlockAllUnitPositions();
    // Makes sure the unit was registered as an enemy, so that the empty list after its death means
    // something.
    ASSERT_EQ(units->Enemies().size(), 1u);
    body->die();
    EXPECT_TRUE(body->IsDead());
    EXPECT_EQ(BlockedBy(body), 0);
    EXPECT_TRUE(units->Units().empty());
    EXPECT_TRUE(units->Enemies().empty());
    // A second death changes nothing, even for tiles blocked since.
    grid.GetGrid().BlockTile(body->GridPos(), body);
    // The body holds one tile again at this point. If a second death freed tiles once more, the
    // count below would drop from 1 to 0.
    body->die();
    EXPECT_EQ(BlockedBy(body), 1);
}

TEST_F(UnitParts, DestroyedUnitsWithdrawTheirPathRequestsAndTiles)
{
    GameObject& tmpl = Template("Walker", {.moving = true});
    GameObject* unit = Spawn(tmpl, Vec3(3, 0, 3));
    Frame();
    auto* body = unit->GetComponent<MovingObject>();
    units->BlockAllUnitPositions();
    body->InitNewWalkTarget(Vec3(9, 0, 9));
    ASSERT_EQ(finder->RequestCount(), 1u);
    // No frame has run since the walk target was set, so the request is still waiting in the
    // finder when its owner goes away.
    world->Destroy(unit);
    Frame();
    EXPECT_EQ(finder->RequestCount(), 0u);
    EXPECT_EQ(BlockedBy(body), 0);
    EXPECT_TRUE(units->Units().empty());
}

TEST_F(UnitParts, AUnitOffEveryBlockKeepsItsLastBlock)
{
    SectionManager sections;
    auto section = std::make_shared<LevelSection>(0, -1, std::vector<MapBlockTemplate>{});
    auto block = std::make_shared<MapBlock>(std::make_shared<MapBlockTemplate>(5, 5), 0, 0);
    // The block covers 0 to 5 on both axes, so the start at (2, 2) lies inside it and the later
    // position (8, 8) lies outside.
    block->worldRect = Rect(0, 0, 5, 5);
    section->blocks.push_back(block);
    sections.InitSections({section});
    sections.PostInit();

    GameObject& tmpl = Template("Walker", {.moving = true});
    scope->level.Provide<SectionManager>(sections);
    auto* unit = Spawn(tmpl, Vec3(2, 0, 2))->GetComponent<MovingObject>();
    Frame();
    EXPECT_EQ(unit->CurrentMapBlock(), block.get());
    EXPECT_EQ(unit->GetMapBlock(), block.get());
    // The block is looked up again in the next frame. From then on the two getters differ:
    // CurrentMapBlock tells where the unit is now, GetMapBlock the last block it stood on.
    unit->GetTransform()->SetPosition(Vec3(8, 0, 8));
    Frame();
    EXPECT_EQ(unit->CurrentMapBlock(), nullptr);
    EXPECT_EQ(unit->GetMapBlock(), block.get());
    // The body holds its block only through the level's sections.
    scope->level.Withdraw<SectionManager>();
    EXPECT_EQ(unit->GetMapBlock(), nullptr);
}

TEST_F(UnitParts, ABodyCountsOtherUnitsTilesAsFree)
{
    GameObject& tmpl = Template("Post");
    auto* a = Spawn(tmpl, Vec3(4, 0, 4))->GetComponent<StandingObject>();
    auto* b = Spawn(tmpl, Vec3(8, 0, 8))->GetComponent<StandingObject>();
    Frame();
    Grid& g = grid.GetGrid();
    // One tile is held by the other unit and one by the asking unit itself; both must read as free
    // to a.
    g.BlockTile(Vec2(20, 20), b);
    g.BlockTile(Vec2(10, 10), a);
    EXPECT_TRUE(g.IsFreeTile(Vec2(20, 20), a));
    EXPECT_TRUE(g.IsFreeTile(Vec2(10, 10), a));
}

// Publishes on each state change, so the unit's action shows which state the machine has entered.
struct PublishingBehaviour : UnitBehaviour
{
    void onStateChangeHandler(State&) override { publishCurrentState(); }
};

TEST_F(UnitParts, BehavioursPublishTheirStateAsTheAction)
{
    GameObject& tmpl = Template("Grunt");
    GameObject* unit = Spawn(tmpl, Vec3(4, 0, 4));
    auto* behaviour = unit->AddComponent<PublishingBehaviour>();
    EXPECT_EQ(behaviour->CurrentState(), nullptr);
    behaviour->AwakeUnit();
    auto idle = std::make_shared<State>("Wait");
    auto run = std::make_shared<State>("Run");
    auto chase = std::make_shared<State>("Chase");
    // The condition captures this by reference, so changing it later opens the bridge at the next
    // update without touching the machine.
    bool go = false;
    auto bridge = std::make_shared<StateBridge>(idle, run, false);
    bridge->AddCondition([&](StateBridge&) { return go; });
    behaviour->GetStateMachine()->AddBridge(bridge);
    // Entering the start state already counts as a change: Wait is published before the first
    // UpdateUnit.
    behaviour->GetStateMachine()->SetStartState(idle);
    auto* io = unit->GetComponent<InteractiveObject>();
    EXPECT_EQ(io->CurrentAction(), ActionState::Wait);
    behaviour->UpdateUnit();
    EXPECT_EQ(io->CurrentAction(), ActionState::Wait);
    go = true;
    behaviour->UpdateUnit();
    EXPECT_EQ(io->CurrentAction(), ActionState::Run);
    LogCapture log;
    // No bridge leads to this state, so it is set directly. A state whose name matches no action
    // leaves the last published action in place and logs a warning.
    behaviour->GetStateMachine()->SetState(chase, true);
    EXPECT_EQ(io->CurrentAction(), ActionState::Run) << "no action is named Chase";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Chase"));
}

// Parsing is case-sensitive: "run" is refused although Run exists, and so is an empty name.
TEST(ActionStateNames, MatchExactly)
{
    ActionState a;
    EXPECT_TRUE(TryParseActionState("AttackCooldown", a));
    EXPECT_EQ(a, ActionState::AttackCooldown);
    EXPECT_TRUE(TryParseActionState("Cast", a));
    // Pins the number behind the name, so inserting or reordering enumerators before Cast fails
    // here.
    EXPECT_EQ(int(a), 12);
    EXPECT_FALSE(TryParseActionState("run", a));
    EXPECT_FALSE(TryParseActionState("", a));
}

TEST_F(UnitParts, SpawnedMobsLeaveTheirSpawnerBeforeTheyGo)
{
    GameObject* home = world->CreateObject("Nest");
    auto* spawner = home->AddComponent<MobSpawner>();
    std::vector<GameObject*> removed;
    spawner->OnMobRemoved.Add([&](GameObject* mob) { removed.push_back(mob); });

    GameObject* first = world->CreateObject("Imp");
    auto* link = first->AddComponent<Spawnable>();
    spawner->AddMob(first);
    link->Init(spawner);
    EXPECT_TRUE(link->WasSpawnedByMobSpawner());
    // The first Remove reports the mob to the spawner and cuts the link. WasSpawnedByMobSpawner
    // must not be derived from the spawner pointer, which is null from here on.
    link->Remove();
    EXPECT_EQ(removed, std::vector<GameObject*>{first});
    EXPECT_EQ(link->Spawner(), nullptr);
    EXPECT_TRUE(link->WasSpawnedByMobSpawner()) << "it has left one";
    Frame();
    // A raw pointer would keep its old address after destruction, while the Ref turns null, so it
    // can show when the object is really gone.
    Ref<GameObject> kept = first;
    ASSERT_NE(kept.Get(), nullptr) << "the first call keeps the object";
    link->Remove();
    Frame();
    EXPECT_EQ(kept.Get(), nullptr) << "the second destroys it";

    GameObject* second = world->CreateObject("Imp");
    spawner->AddMob(second);
    second->AddComponent<Spawnable>()->Init(spawner);
    // Destroying the object without calling Remove must also report it. The list then holds two
    // entries, one for each mob, and the first mob's later destruction has added no second one.
    world->Destroy(second);
    Frame();
    EXPECT_EQ(removed.size(), 2u);
    EXPECT_EQ(spawner->MobCount(), 0u);
}

// Loot arrives here both as a single item and as a whole inventory, and both must end up in the
// same container.
TEST_F(UnitParts, LootGoesIntoOneItemContainer)
{
    GameObject& tmpl = Template("Chest");
    GameObject* unit = Spawn(tmpl, Vec3(4, 0, 4));
    auto* io = unit->GetComponent<InteractiveObject>();
    io->AddItem(std::make_shared<items::Key>("Key"));
    auto loot = std::make_shared<Inventory>();
    loot->Add(std::make_shared<InventoryItem>("Gold"));
    io->AddInventory(loot);
    EXPECT_EQ(unit->GetComponents<ItemContainer>().size(), 1u);
    ItemContainer* container = unit->GetComponent<MonoHolder>()->itemContainer.Get();
    ASSERT_NE(container, nullptr);
    ASSERT_EQ(container->GetInventory().Items().size(), 2u);
    EXPECT_TRUE(container->GetInventory().Has<items::Key>());
    // Merging appends: the key added first stays at index 0 and the gold follows at index 1.
    EXPECT_EQ(container->GetInventory().Items()[1]->Path(), "Gold");
    // Merged items move: the monster template's inventory keeps none, so
    // its loot cannot be dropped a second time.
    EXPECT_FALSE(loot->HasItems());
    // An item knows the inventory that holds it, so moving it has to update that link as well as
    // the two lists.
    EXPECT_EQ(container->GetInventory().Items()[1]->GetInventory(), &container->GetInventory());
}

} // namespace
} // namespace qg::test
