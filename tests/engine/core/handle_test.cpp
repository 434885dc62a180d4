/*
 * Checks that a Ref reads as null once its target is destroyed or invalidated, and that neither a
 * reused slot nor a copied object confuses one target with another.
 */
#include "engine/core/handle.h"

#include <gtest/gtest.h>

#include <memory>

namespace qg
{
namespace
{

struct Thing : Tracked
{
    int value = 0;
};
struct Special : Thing
{
};

TEST(Ref, ReadsNullOnceTheObjectIsGone)
{
    auto thing = std::make_unique<Thing>();
    Ref<Thing> ref(thing.get());
    ASSERT_TRUE(ref);
    EXPECT_EQ(ref.Get(), thing.get());
    thing.reset();
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.Get(), nullptr);
}

TEST(Ref, ReusedSlotDoesNotReviveAnOldRef)
{
    auto first = std::make_unique<Thing>();
    uint32_t slot = first->Slot();
    Ref<Thing> old(first.get());
    first.reset();
    auto second = std::make_unique<Thing>();
    // The next check proves something only if both objects had the same slot: the old ref must
    // then tell them apart by more than the slot number.
    EXPECT_EQ(second->Slot(), slot) << "the freed slot is taken again";
    EXPECT_FALSE(old);
    EXPECT_TRUE(Ref<Thing>(second.get()));
}

TEST(Ref, InvalidateEndsRefsBeforeTheMemoryGoes)
{
    Thing thing;
    Ref<Thing> ref(&thing);
    // The object stays in scope, so the ref must go null through this call and not through the
    // destructor.
    thing.Invalidate();
    EXPECT_FALSE(thing.Alive());
    EXPECT_FALSE(ref);
}

TEST(Ref, ConvertsToBaseAndComparesByTarget)
{
    Special special;
    Ref<Special> derived(&special);
    Ref<Thing> base = derived;
    EXPECT_TRUE(base == &special);
    EXPECT_TRUE(Ref<Thing>(&special) == base);
    EXPECT_FALSE(Ref<Thing>() == base);
    EXPECT_FALSE(Ref<Thing>(nullptr));
}

TEST(Ref, CopyOfAnObjectIsANewIdentity)
{
    Thing original;
    Thing copy(original);
    EXPECT_NE(copy.Slot(), original.Slot());
    Ref<Thing> ref(&copy);
    original.Invalidate();
    EXPECT_TRUE(ref);
}

} // namespace
} // namespace qg
