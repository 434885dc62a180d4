#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "units/attack/attacking_object_melee.h"
#include "units/buffs/buffable_object.h"
#include "units/combat/attackable.h"
#include "units/movement/animated_object.h"
#include "units/movement/moving_object.h"
#include "units/parts/interactive_object.h"
#include "units/parts/item_container.h"
#include "units/parts/mono_holder.h"
#include "units/parts/unit_buffs.h"

#include <gtest/gtest.h>

#include <memory>

namespace qg
{
namespace
{

// The table knows the higher layers' parts only by name: each held part puts
// itself in its slot when the table fills.
class PartTable : public ::testing::Test
{
protected:
    std::unique_ptr<World> world = std::make_unique<World>();
    GameObject* unit = world->CreateObject("Unit");
};

TEST_F(PartTable, HeldPartsTakeTheirSlotsDerivedKindsIncluded)
{
    auto* moving = unit->AddComponent<MovingObject>();
    auto* anim = unit->AddComponent<AnimatedObject>();
    auto* life = unit->AddComponent<Attackable>();
    auto* melee = unit->AddComponent<AttackingObjectMelee>();
    auto* buffs = unit->AddComponent<BuffableObject>();
    MonoHolder* table = MonoHolder::Of(*unit);
    table->Fill();
    EXPECT_EQ(table->movingObject.Get(), moving);
    EXPECT_EQ(table->standingObject.Get(), moving) << "a moving body is a body too";
    EXPECT_EQ(table->animatedObject.Get(), anim);
    EXPECT_EQ(table->attackable.Get(), life);
    EXPECT_EQ(table->attackingObject.Get(), melee);
    EXPECT_EQ(table->buffableObject.Get(), buffs);
    EXPECT_EQ(table->buffs.Get(), buffs);
    EXPECT_FALSE(table->player);
}

TEST_F(PartTable, TheFirstOfAKindWinsAndAFillReadsTheObjectAgain)
{
    auto* first = unit->AddComponent<Attackable>();
    unit->AddComponent<Attackable>();
    MonoHolder* table = MonoHolder::Of(*unit);
    EXPECT_EQ(table->attackable.Get(), first);

    // A part added later is found by the next fill; one gone reads null.
    auto* moving = unit->AddComponent<MovingObject>();
    EXPECT_FALSE(table->movingObject);
    table->Fill();
    EXPECT_EQ(table->movingObject.Get(), moving);
    world->Destroy(moving);
    world->RunFrame();
    EXPECT_FALSE(table->movingObject);
    table->Fill();
    EXPECT_FALSE(table->movingObject);
    EXPECT_FALSE(table->standingObject);
}

TEST_F(PartTable, TheItemContainerStaysWhenTheObjectHasNone)
{
    GameObject* other = world->CreateObject("Loot");
    auto* container = other->AddComponent<ItemContainer>();
    MonoHolder* table = MonoHolder::Of(*unit);
    table->itemContainer = container;
    table->Fill();
    EXPECT_EQ(table->itemContainer.Get(), container);
    auto* own = unit->AddComponent<ItemContainer>();
    table->Fill();
    EXPECT_EQ(table->itemContainer.Get(), own);
}

// The model is a child object of its own: once it is gone, the table and the
// part that found it read null rather than a freed transform.
TEST_F(PartTable, TheModelReadsNullOnceItsChildIsGone)
{
    GameObject* model = world->CreateObject("Model", &unit->GetTransform());
    model->SetTag("Model");
    auto* interactive = unit->AddComponent<InteractiveObject>();
    world->RunFrame();
    MonoHolder* table = MonoHolder::Of(*unit);
    ASSERT_EQ(interactive->Model(), &model->GetTransform());
    EXPECT_EQ(table->ModelTransform(), &model->GetTransform());
    world->Destroy(model);
    world->RunFrame();
    EXPECT_EQ(interactive->Model(), nullptr);
    EXPECT_EQ(table->ModelTransform(), nullptr);
    table->Fill();
    EXPECT_EQ(table->ModelTransform(), nullptr);
}

} // namespace
} // namespace qg
