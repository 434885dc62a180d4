#include "engine/core/color.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace qg
{
namespace
{

// Bytes round half away from zero, as lround would, clamped to 0..255.
TEST(Color, BytesRoundToTheNearestAndClamp)
{
    for (int i = 0; i <= 255 * 8; ++i)
    {
        float v = float(i) / (255.0f * 8.0f);
        EXPECT_EQ(Color(v, 0, 0).R8(), uint8_t(std::lround(v * 255.0f))) << v;
    }
    for (int i = 0; i < 255; ++i)
    {
        float half = (float(i) + 0.5f) / 255.0f; // as near to a half as a float gets
        EXPECT_EQ(Color(half, 0, 0).R8(), uint8_t(std::lround(half * 255.0f))) << half;
    }
    EXPECT_EQ(Color(-0.5f, 2.0f, 1.0f, 0.0f).R8(), 0);
    EXPECT_EQ(Color(-0.5f, 2.0f, 1.0f, 0.0f).G8(), 255);
    EXPECT_EQ(Color(-0.5f, 2.0f, 1.0f, 0.0f).B8(), 255);
    EXPECT_EQ(Color(std::numeric_limits<float>::quiet_NaN(), 0, 0).R8(), 0);
}

} // namespace
} // namespace qg
