#include "engine/assets/property_values.h"

#include <gtest/gtest.h>

namespace qg
{
namespace
{

// Numbers that make no sense in game data read as bad text, so the
// template reader names them and keeps the default.
TEST(PropertyValues, NumbersThatMakeNoSenseAreBadText)
{
    struct Case
    {
        const char* text;
        bool isFloat;
        bool isLength;
    };
    const Case cases[] = {
        {"1.5", true, true},    {"0", true, true},          {"-2", true, false},
        {"nan", false, false},  {"NaN", false, false},      {"inf", false, false},
        {"-inf", false, false}, {"infinity", false, false}, {"1e39", false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseFloat(c.text).has_value(), c.isFloat);
        EXPECT_EQ(ParseLength(c.text).has_value(), c.isLength);
    }
    EXPECT_FALSE(ParseVec3("1 nan 1"));
    EXPECT_TRUE(ParseSize("1 0 2"));
    EXPECT_FALSE(ParseSize("1 -1 1"));
    EXPECT_FALSE(ParseSize("inf"));
}

} // namespace
} // namespace qg
