/*
 * Runs a headless Application for three frames with a memory report file set, then reads the file
 * back as pairs of name and number.
 */
#include "engine/app/application.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace qg
{
namespace
{

TEST(MemoryReport, ARunEndsWritingItsResidentMemoryAndHeap)
{
    std::string file = (std::filesystem::temp_directory_path() / "qg_memory_report_test.txt").string();
    std::remove(file.c_str());
    CommandLine options;
    options.headless = true;
    options.frames = 3;
    options.memoryReport = file;
    Application app(options);
    ASSERT_TRUE(app.Open());
    World world;
    EXPECT_EQ(app.Run(world), 0);

    std::ifstream in(file);
    std::map<std::string, long> kb;
    std::string name;
    for (long value = 0; in >> name >> value;)
        kb[name] = value;
    // This comes before the lookups, because operator[] adds a name that is not there with the
    // value 0 and so changes the size.
    ASSERT_EQ(kb.size(), 4u);
    EXPECT_GT(kb["resident_kb"], 0);
    EXPECT_GE(kb["peak_kb"], kb["resident_kb"]);
    EXPECT_GT(kb["heap_kb"], 0);
    EXPECT_GE(kb["heap_free_kb"], 0);
    std::remove(file.c_str());
}

} // namespace
} // namespace qg
