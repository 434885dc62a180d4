/*
 * Checks the gauge's arithmetic together with the events it raises. A table runs one operation on
 * a fresh gauge per case, while a recorder subscribed to both events writes them down as letters,
 * so that their number and order are compared as one string. A second test covers clamping at
 * construction and the derived values.
 */
#include "core/records/energy.h"

#include <gtest/gtest.h>

#include <string>

namespace qg::test
{

namespace
{
// The events a gauge raises, in order: "v" for a change, "f" for full.
struct Recorder
{
    // The handlers capture this, so the recorder must stay in place while the gauge can raise
    // events.
    explicit Recorder(Energy& e)
    {
        e.onValueChanged.Add([this] { events += "v"; });
        e.onGotFull.Add([this] { events += "f"; });
    }
    std::string events;
};
} // namespace

TEST(EnergyTest, EventsOfEachOperation)
{
    struct Case
    {
        const char* name;
        float start;
        void (*op)(Energy&);
        float after;
        const char* events;
    };
    // Full is raised on reaching the maximum, not on being there: 0.25 plus 0.75 gives "vf",
    // adding to a full gauge only "v". The maximum is 1, so portions and amounts are the same
    // numbers.
    const Case cases[] = {
        {"add to a full gauge", 1.0f, [](Energy& e) { e.Add(0.5f); }, 1.0f, "v"},
        {"add the missing amount", 0.25f, [](Energy& e) { e.Add(0.75f); }, 1.0f, "vf"},
        {"add more than missing", 0.5f, [](Energy& e) { e.AddPortion(2.0f); }, 1.0f, "vf"},
        {"add a negative amount", 0.5f, [](Energy& e) { e.Add(-0.75f); }, 0.0f, "v"},
        {"add nothing", 0.5f, [](Energy& e) { e.Add(0.0f); }, 0.5f, "v"},
        {"lose", 0.5f, [](Energy& e) { e.LosePortion(0.25f); }, 0.25f, "v"},
        {"lose more than held", 0.5f, [](Energy& e) { e.Lose(3.0f); }, 0.0f, "v"},
        {"fill a full gauge", 1.0f, [](Energy& e) { e.SetToFull(); }, 1.0f, ""},
        {"fill an almost full gauge", 0.99f, [](Energy& e) { e.SetToFull(); }, 1.0f, "vf"},
        {"empty an empty gauge", 0.0f, [](Energy& e) { e.Empty(); }, 0.0f, "v"},
    };
    for (const Case& c : cases)
    {
        Energy e(c.start, 1.0f);
        Recorder r(e);
        c.op(e);
        EXPECT_FLOAT_EQ(e.Current(), c.after) << c.name;
        EXPECT_EQ(r.events, c.events) << c.name;
    }
}

TEST(EnergyTest, ConstructionClampsAndDerivedValues)
{
    Energy over(5.0f, 1.0f);
    EXPECT_FLOAT_EQ(over.Current(), 1.0f);
    EXPECT_TRUE(over.IsFull());
    Energy under(-2.0f, 4.0f);
    EXPECT_TRUE(under.IsEmpty());
    // With only a maximum the gauge starts empty, so adding 1 of 4 gives 0.25.
    Energy half(4.0f);
    half.Add(1.0f);
    EXPECT_FLOAT_EQ(half.Proportion(), 0.25f);
    EXPECT_FLOAT_EQ(half.Range(), 4.0f);
    EXPECT_FLOAT_EQ(half.Max(), 4.0f);
}

} // namespace qg::test
