/*
 * Projects one box per case through a fixed camera and checks that the fraction of screen cells
 * ScreenCoverage reports lies within a range.
 */
#include "engine/render/backend/screen_coverage.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace qg::test
{
namespace
{

// A camera at the origin looking down -z, 90 degrees wide and high.
TEST(ScreenCoverage, CountsTheCellsABoxsScreenRectangleTouches)
{
    const Mat4 viewProjection = glm::perspective(glm::radians(90.0f), 1.0f, 0.1f, 100.0f);
    struct Case
    {
        const char* what;
        Bounds box;
        float low, high; // the fraction expected
    };
    // At z = -10 the view reaches 10 units each way, so the right half's box is cut to x 0 to 10,
    // half the screen; 0.55 leaves room for cells touched along the middle. A box that reaches
    // behind the camera counts as the whole screen.
    for (const Case& c : {
             Case{"nothing", {}, 0.0f, 0.0f},
             Case{"a small box ahead", {{-0.1f, -0.1f, -10.1f}, {0.1f, 0.1f, -9.9f}}, 1e-3f, 0.02f},
             Case{"the right half", {{0.0f, -20.0f, -10.0f}, {20.0f, 20.0f, -10.0f}}, 0.5f, 0.55f},
             Case{"past the view's side", {{12.0f, -1.0f, -10.0f}, {14.0f, 1.0f, -10.0f}}, 0.0f, 0.0f},
             Case{"behind the camera", {{-1.0f, -1.0f, 5.0f}, {1.0f, 1.0f, 6.0f}}, 1.0f, 1.0f},
             Case{"reaching behind it", {{-1.0f, -2.0f, -30.0f}, {1.0f, -1.0f, 1.0f}}, 1.0f, 1.0f},
         })
    {
        ScreenCoverage coverage;
        // The first case adds no box, so it reads a coverage that was given nothing.
        if (c.box.Size() != Vec3(0.0f))
            coverage.Add(c.box, viewProjection);
        EXPECT_GE(coverage.Fraction(), c.low) << c.what;
        EXPECT_LE(coverage.Fraction(), c.high) << c.what;
    }
}

} // namespace
} // namespace qg::test
