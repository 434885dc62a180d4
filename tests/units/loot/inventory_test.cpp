/*
 * Checks how loot changes hands and how drops are spread. An item keeps a link to the inventory it
 * was put in, and an inventory keeps one to its owner; the first tests follow both links through
 * adding, removing, merging and the loss of an owner. The later ones cover what the hero keeps
 * from a pickup, and how DropManager places items, sizes gold bags and turns chances into shares.
 * Random draws come from generators with fixed seeds, so a run repeats exactly.
 */
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "units/loot/collectable.h"
#include "units/loot/collecting_object.h"
#include "units/loot/drop_manager.h"
#include "units/parts/item_container.h"
#include "world/loot/inventory.h"

#include <gtest/gtest.h>

#include <memory>

namespace qg
{
namespace
{

// Makes a new object at every call, so two items with the same path are still different items.
std::shared_ptr<InventoryItem> item(const char* path)
{
    return std::make_shared<InventoryItem>(path);
}

// Taken items come back in the order they were added, here a and c once b is removed. After Clear
// the item still points at the inventory although the inventory no longer lists it, so the link
// alone does not prove that an item is inside.
TEST(Inventory, ClearKeepsTheLinksWhileCollectAllAndRemoveUnlink)
{
    auto a = item("A"), b = item("B"), c = item("C");
    Inventory inventory({a, b, c});
    inventory.Remove(b);
    EXPECT_EQ(b->GetInventory(), nullptr);
    ItemList taken = inventory.CollectAll();
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken[0], a);
    EXPECT_EQ(taken[1], c);
    EXPECT_FALSE(inventory.HasItems());
    EXPECT_EQ(a->GetInventory(), nullptr);

    inventory.Add(taken);
    inventory.Clear();
    EXPECT_FALSE(inventory.HasItems());
    EXPECT_EQ(a->GetInventory(), &inventory);
}

// Lookups on an empty inventory, and for a null item, answer false or null instead of failing.
// Once filled, Get finds the gold by its class although another item was added first, and the
// plain item does not pass for a key.
TEST(Inventory, AnEmptyInventoryAnswersNoneAndKindsAreFoundByType)
{
    Inventory inventory;
    EXPECT_FALSE(inventory.Has<items::Key>());
    EXPECT_EQ(inventory.Get<Gold>(), nullptr);
    EXPECT_FALSE(inventory.Has(nullptr));
    EXPECT_FALSE(inventory.HasItem(item("A")));

    auto gold = std::make_shared<Gold>(12);
    inventory.Add(item("A"));
    inventory.Add(gold);
    EXPECT_FALSE(inventory.Has<items::Key>());
    EXPECT_EQ(inventory.Get<Gold>(), gold);
    EXPECT_EQ(gold->Amount(), 12);
    EXPECT_EQ(gold->Path(), "Gameitems/GoldRunes/CoinSpawner");
    EXPECT_EQ(gold->ToString(), "InventoryItem: Gameitems/GoldRunes/CoinSpawner");
    // The item takes itself out through its own link, without the caller naming the inventory.
    gold->RemoveFromInventory();
    EXPECT_FALSE(inventory.HasItem(gold));
}

// Handing a template's loot to a container that already has some: the
// items move, so the template cannot drop them a second time.
TEST(ItemContainerTest, SetInventoryAppendsTheGivenItemsAndEmptiesTheGivenInventory)
{
    World world;
    auto* container = world.CreateObject("Unit")->AddComponent<ItemContainer>();
    auto own = item("Own");
    // The container already holds an inventory with an item when SetInventory is called, which is
    // what selects appending over adopting.
    container->GetInventory().Add(own);
    auto given = std::make_shared<Inventory>();
    auto key = std::make_shared<items::Key>("Gameitems/Keys/KeySilver");
    given->Add(key);

    container->SetInventory(given);

    const ItemList& items = container->GetInventory().Items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0], own);
    EXPECT_EQ(items[1], key);
    EXPECT_FALSE(given->HasItems());
    EXPECT_EQ(key->GetInventory(), &container->GetInventory());
    // Merging leaves the container's own inventory and its ownership in place; only the items
    // move.
    EXPECT_EQ(container->GetInventory().Owner(), container);

    // Without an inventory of its own the container adopts the given one.
    auto* fresh = world.CreateObject("Fresh")->AddComponent<ItemContainer>();
    auto adopted = std::make_shared<Inventory>();
    // This container was never asked for its inventory, so it takes over the given object itself,
    // as the equal addresses below show, and becomes its owner.
    fresh->SetInventory(adopted);
    EXPECT_EQ(&fresh->GetInventory(), adopted.get());
    EXPECT_EQ(adopted->Owner(), fresh);
}

// An inventory outlives an owner that lets go of it without handing it on:
// it then answers no owner, and the container holding it claims it back.
TEST(ItemContainerTest, ClaimsItsInventoryBackWhenItsOwnerIsGone)
{
    // An owner at a fixed place that only points to an inventory kept alive elsewhere, so it can
    // go away while the inventory stays. With held at (3, 0, 4), an item's position tells whether
    // it is read through this owner.
    struct PassingOwner : IInventoryOwner
    {
        Vec3 WorldPosition() const override { return Vec3(3.0f, 0.0f, 4.0f); }
        Inventory& GetInventory() override { return *held; }
        Inventory* held = nullptr;
    };
    World world;
    auto* container = world.CreateObject("Unit")->AddComponent<ItemContainer>();
    auto shared = std::make_shared<Inventory>();
    auto key = std::make_shared<items::Key>("Gameitems/Keys/KeySilver");
    shared->Add(key);
    container->SetInventory(shared);
    {
        auto other = std::make_unique<PassingOwner>();
        other->held = shared.get();
        shared->SetOwner(other.get());
        EXPECT_EQ(container->GetInventory().Owner(), other.get()) << "a living owner keeps it";
        EXPECT_EQ(key->WorldPosition(), Vec3(3.0f, 0.0f, 4.0f));
        {
            // The copy is destroyed at the end of this block. It points to the same inventory but
            // was never set as its owner, so its end must leave the link to the original alone.
            PassingOwner copy(*other);
        }
        EXPECT_EQ(shared->Owner(), other.get()) << "a copy that goes takes nothing of the original's";
    }
    // The owner is read straight from the inventory before the container is asked, because
    // GetInventory on the container is the call that claims it back.
    EXPECT_EQ(shared->Owner(), nullptr);
    // Without an owner there is no place to report, so the item answers the origin.
    EXPECT_EQ(key->WorldPosition(), Vec3(0.0f));
    EXPECT_EQ(&container->GetInventory(), shared.get());
    EXPECT_EQ(shared->Owner(), container);
}

// Collecting empties the pickup completely, yet only the key arrives in the hero's inventory. A
// key lying in a pickup does not count as carried; it does once the collecting hero holds it.
TEST(CollectingObjectTest, TheHeroKeepsOnlyKeysAndOnlyThoseCountAsCarried)
{
    World world;
    auto* hero = world.CreateObject("Hero")->AddComponent<CollectingObject>();
    auto* pickup = world.CreateObject("Pickup")->AddComponent<Collectable>();
    auto key = std::make_shared<items::Key>("Gameitems/Keys/KeySilver");
    auto gold = std::make_shared<Gold>(7);
    pickup->GetInventory().Add(key);
    pickup->GetInventory().Add(gold);
    EXPECT_FALSE(key->IsCarriedByPlayer());

    hero->Collect(pickup->GetInventory());

    EXPECT_FALSE(pickup->GetInventory().HasItems());
    ASSERT_EQ(hero->GetInventory().Items().size(), 1u);
    EXPECT_EQ(hero->GetInventory().Items()[0], key);
    EXPECT_TRUE(key->IsCarriedByPlayer());
    EXPECT_FALSE(gold->IsCarriedByPlayer());
}

// Holds its inventory by value, so each element of a vector of owners has a separate one.
struct Owner : IInventoryOwner
{
    Vec3 WorldPosition() const override { return Vec3(0.0f); }
    Inventory& GetInventory() override { return inventory; }
    Inventory inventory;
};

// Ten containers and three items give a whole step of 10 / 3 = 3 and a start of 3 / 2 = 1, so the
// items land at 1, 4 and 7. Containers that received one leave the list, which shrinks from 10 to
// 7.
TEST(DropDistribution, ItemsArePlacedEveryStepStartingHalfAStepIn)
{
    // Sized once and never grown, as the pointers collected below would dangle if the vector moved
    // its elements.
    std::vector<Owner> owners(10);
    std::vector<IInventoryOwner*> containers;
    for (Owner& o : owners)
        containers.push_back(&o);
    Random random(5);
    DropManager::PlaceItemsLinear(containers, {item("E1"), item("E2"), item("E3")}, random);

    for (size_t i = 0; i < owners.size(); ++i)
        EXPECT_EQ(owners[i].inventory.HasItems(), i == 1 || i == 4 || i == 7) << i;
    EXPECT_EQ(containers.size(), 7u);

    // More items than containers: a warning and nothing placed.
    LogCapture log;
    std::vector<IInventoryOwner*> two(containers.begin(), containers.begin() + 2);
    DropManager::PlaceItemsLinear(two, {item("E1"), item("E2"), item("E3")}, random);
    EXPECT_TRUE(log.Contains("Cant place Inventory Items because there are too few containers!"));
    EXPECT_EQ(two.size(), 2u);
    // The first call left this container empty, so an item in it now could only come from the
    // refused second call.
    EXPECT_FALSE(owners[0].inventory.HasItems());
}

// One budget to hand out and what must come of it: the exact number of bags, and the bounds, both
// included, for the amount in each.
struct GoldCase
{
    int containers;
    int gold;
    size_t bags;
    int least;
    int most;
};

// Eight bags go to ten containers, so 50 give 40 bags of 300 / 40 = 7.5 on average. The amounts
// spread about 30 percent either way: a single bag of 300 may hold 210 to 390. Only bounds are
// checked, since the exact amounts depend on the draws.
TEST(DropDistribution, GoldBagsFollowTheBudgetWithAMinimumAverage)
{
    const GoldCase cases[] = {
        {50, 300, 40, 5, 10},  // average 7.5
        {10, 20, 8, 4, 6},     // average 2.5 raised to 5
        {100, 700, 80, 9, 16}, // the total grows to 1000, average 12.5
        {0, 300, 0, 0, 0},     // no containers, no bags
        {1, 300, 1, 210, 390}, // one bag of 0.8 rounds to 1
        {0, 0, 0, 0, 0},
    };
    Random random(11);
    for (const GoldCase& c : cases)
    {
        ItemList bags = DropManager::GetGoldBags(c.gold, c.containers, 5.0f, random);
        ASSERT_EQ(bags.size(), c.bags) << c.containers << " containers";
        for (const auto& bag : bags)
        {
            // The bags come back as plain items; the assertion stops the test before a failed cast
            // could be dereferenced.
            auto gold = std::dynamic_pointer_cast<Gold>(bag);
            ASSERT_NE(gold, nullptr);
            EXPECT_GE(gold->Amount(), c.least);
            EXPECT_LE(gold->Amount(), c.most);
        }
    }
}

// The chances 3 and 1 add up to 4, which gives 3 / 4 = 0.75 and 1 / 4 = 0.25. A template without a
// tag list accepts any tag asked for here, while one with a list accepts only what it names.
TEST(DropDistribution, ChancesAreNormalisedOverAllTemplates)
{
    World world;
    auto* drops = world.CreateObject("Game")->AddComponent<DropManager>();
    drops->Add(DropTemplate(DropType::Nothing, 3.0f, 0.0f));
    drops->Add(DropTemplate(DropType::Gold, 1.0f, 0.0f, {GameTag::Destructible}));
    drops->RecalculateDropChances();
    EXPECT_FLOAT_EQ(drops->dropTemplates[0].normalizedChance, 0.75f);
    EXPECT_FLOAT_EQ(drops->dropTemplates[1].normalizedChance, 0.25f);
    EXPECT_EQ(drops->dropTemplates[1].name, "Gold");
    EXPECT_TRUE(drops->dropTemplates[0].HasGameTag(GameTag::Enemy));
    EXPECT_FALSE(drops->dropTemplates[1].HasGameTag(GameTag::Enemy));

    // No template with a chance: nothing divides by zero.
    drops->Reset();
    // The sum of chances is zero here, and the share has to come out as 0; a division would give
    // NaN, which fails the comparison.
    drops->Add(DropTemplate(DropType::Nothing, 0.0f, 0.0f));
    drops->RecalculateDropChances();
    EXPECT_FLOAT_EQ(drops->dropTemplates[0].normalizedChance, 0.0f);
}

} // namespace
} // namespace qg
