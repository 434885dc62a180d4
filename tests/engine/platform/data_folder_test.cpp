/*
 * Checks how the data folder is chosen: from the two environment values, passed in as arguments,
 * or by an override that holds until cleared.
 */
#include "engine/platform/data_folder.h"

#include <gtest/gtest.h>

namespace qg::test
{

TEST(DataFolderTest, XdgLookup)
{
    EXPECT_EQ(DataFolder::FromEnvironment("/xdg/data", "/home/dwarf"), "/xdg/data/quellgrim");
    EXPECT_EQ(DataFolder::FromEnvironment("", "/home/dwarf"), "/home/dwarf/.local/share/quellgrim");
    EXPECT_EQ(DataFolder::FromEnvironment(nullptr, "/home/dwarf"), "/home/dwarf/.local/share/quellgrim");
    EXPECT_EQ(DataFolder::FromEnvironment("relative/data", "/home/dwarf"),
              "/home/dwarf/.local/share/quellgrim")
        << "a relative XDG_DATA_HOME is ignored";
}

TEST(DataFolderTest, OverrideWins)
{
    DataFolder::SetOverride("/tmp/quellgrim-test");
    EXPECT_EQ(DataFolder::Path(), "/tmp/quellgrim-test");
    // Without this the override would outlast the test and reach later ones in the same process.
    DataFolder::ClearOverride();
    EXPECT_NE(DataFolder::Path(), "/tmp/quellgrim-test");
}

} // namespace qg::test
