/*
 * Runs a headless Application for five frames with a frame times file set, then reads the file
 * back as pairs of frame number and time.
 */
#include "engine/app/application.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace qg
{
namespace
{

TEST(FrameTimes, ARunWritesALineForEachFrame)
{
    std::string file = (std::filesystem::temp_directory_path() / "qg_frame_times_test.txt").string();
    // A file left by an earlier run must not be taken for this one's.
    std::remove(file.c_str());
    CommandLine options;
    options.headless = true;
    options.frames = 5;
    options.frameTimes = file;
    Application app(options);
    ASSERT_TRUE(app.Open());
    World world;
    EXPECT_EQ(app.Run(world), 0);

    std::ifstream in(file);
    int frame = -1;
    double ms = -1.0;
    int lines = 0;
    while (in >> frame >> ms)
    {
        // Numbers start at 0 and rise by one, so the count of lines read so far is the number
        // expected next.
        EXPECT_EQ(frame, lines);
        EXPECT_GE(ms, 0.0);
        ++lines;
    }
    EXPECT_EQ(lines, 5);
    std::remove(file.c_str());
}

} // namespace
} // namespace qg
