#include "asset_test_support.h"

#include "engine/assets/file_text.h"
#include "engine/assets/image.h"
#include "engine/core/log.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

#include <gtest/gtest.h>

namespace qg::testing
{
namespace
{

struct Thing
{
    std::string source;
};

class ResourceStoreTest : public AssetTest
{
protected:
    ResourceStoreTest()
    {
        store.RegisterLoader<Thing>(
            {"thing", "", {".txt"}},
            [](const std::filesystem::path& file, const std::string&)
            { return std::make_shared<Thing>(Thing{ReadFileText(file).value_or("")}); },
            [](const std::string& path)
            { return path == "Things/Missing" ? nullptr : std::make_shared<Thing>(Thing{"stand-in"}); });
    }
};

TEST_F(ResourceStoreTest, AssetFolderThenDataThenStandIn)
{
    struct Case
    {
        const char* path;
        bool withUserDir;
        const char* expected;
    };
    // A lies in both folders, B in the data folder alone and C in neither. The last two rows show
    // that the case may differ and that the extension may be given.
    const Case cases[] = {
        {"Things/A", true, "user"},     {"Things/A", false, "data"}, {"Things/B", true, "data"},
        {"Things/C", true, "stand-in"}, {"things/a", true, "user"},  {"Things/A.txt", true, "user"},
    };
    for (const Case& c : cases)
    {
        // Setting the folder also empties the cache; otherwise the second row would get the user
        // copy that the first one loaded.
        store.SetUserAssetDir(c.withUserDir ? Fixture("user") : std::filesystem::path());
        std::shared_ptr<Thing> thing = store.Load<Thing>(c.path);
        ASSERT_TRUE(thing) << c.path;
        EXPECT_EQ(thing->source, c.expected)
            << c.path << (c.withUserDir ? " with" : " without") << " asset folder";
    }
}

TEST_F(ResourceStoreTest, WhatNothingServesWarnsAndYieldsNone)
{
    LogCapture log;
    EXPECT_EQ(store.Load<Thing>("Things/Missing"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "No thing found at Things/Missing"));
    // Cleared so that the count below is for TryLoad alone, which stays silent where Load warns.
    log.Clear();
    EXPECT_EQ(store.TryLoad<Thing>("Things/Missing"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    // A type nobody registered.
    EXPECT_EQ(store.Load<int>("Things/A"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No loader registered"));
}

TEST_F(ResourceStoreTest, PathsOutsideTheFoldersAreRefused)
{
    LogCapture log;
    // One path climbs at once, one goes down before it climbs, one is absolute. From the data
    // folder the second leads to assets/user/Things/A, whose .txt file is there, so a plain search
    // would have found it.
    for (const char* path : {"../assets/user/Things/A", "Things/../../user/Things/A", "/etc/hostname"})
    {
        EXPECT_FALSE(store.ResolveFile(path, {".txt", ""})) << path;
        EXPECT_EQ(store.Load<Thing>(path), nullptr) << path; // no stand-in either
    }
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Refused resource path"));
}

TEST_F(ResourceStoreTest, CachesUntilClearedOrTheFoldersChange)
{
    std::shared_ptr<Thing> first = store.Load<Thing>("Things/A");
    EXPECT_EQ(store.Load<Thing>("Things/A"), first);
    store.Clear();
    std::shared_ptr<Thing> second = store.Load<Thing>("Things/A");
    // The first is still held, so its address cannot have been used again and differing pointers
    // prove a fresh load.
    EXPECT_NE(second, first);
    // An empty path means no user asset folder, which leaves the data folder's file.
    store.SetUserAssetDir({});
    EXPECT_EQ(store.Load<Thing>("Things/A")->source, "data");
    EXPECT_EQ(first->source, "user"); // handed-out resources stay valid
}

// Folders are read once for names that match only ignoring case: a file
// added since is found by its exact name at once, and ignoring case after
// Clear, which reads the folders again.
TEST_F(ResourceStoreTest, FoldersReadForCaseAreReadAgainAfterClear)
{
    TempFolder assets("qg_store_listing");
    assets.Write("Things/A.txt", "first");
    store.SetUserAssetDir(assets.Path());
    // Differs in case from A.txt, so the store reads the names in the folder now, before Later.txt
    // exists.
    ASSERT_TRUE(store.ResolveFile("things/a", {".txt"}));
    EXPECT_FALSE(store.ResolveFile("things/later", {".txt"}));
    assets.Write("Things/Later.txt", "later");
    EXPECT_EQ(store.ResolveFile("Things/Later", {".txt"}), assets.Path() / "Things/Later.txt");
    store.Clear();
    EXPECT_EQ(store.ResolveFile("things/later", {".txt"}), assets.Path() / "Things/Later.txt");
}

// What only the cache holds goes, also what only a dropped resource held;
// what is still held elsewhere stays cached.
TEST_F(ResourceStoreTest, UnloadingUnusedDropsWhatNothingElseHolds)
{
    struct Holder
    {
        std::shared_ptr<Thing> held;
    };
    std::shared_ptr<Thing> kept = store.Load<Thing>("Things/A");
    // The shared pointer from Load ends with the statement, which leaves B to the cache alone; C
    // gets a second owner in the Holder below.
    std::weak_ptr<Thing> loose = store.Load<Thing>("Things/B");
    std::weak_ptr<Thing> inner = store.Load<Thing>("Things/C");
    store.Add<Holder>("Holders/C", std::make_shared<Holder>(Holder{inner.lock()}));
    EXPECT_EQ(store.Load<Thing>("Things/Missing"), nullptr);

    // Counts B, the Holder and C. C falls free when the Holder has gone, so a single pass in the
    // wrong order would miss it. The load that gave null adds nothing.
    EXPECT_EQ(store.UnloadUnused(), 3u);
    EXPECT_TRUE(loose.expired());
    EXPECT_TRUE(inner.expired());
    EXPECT_EQ(store.Load<Thing>("Things/A"), kept);
    EXPECT_EQ(store.UnloadUnused(), 0u);
    kept.reset();
    EXPECT_EQ(store.UnloadUnused(), 1u);
}

// A resource made at run time is served from the cache, but it registers no
// way of loading its kind: code that sets the loaders up only when missing
// must still do so.
TEST_F(ResourceStoreTest, AResourceAddedAtRunTimeIsNoLoader)
{
    struct Made
    {
    };
    EXPECT_FALSE(store.HasLoader<Made>());
    auto made = std::make_shared<Made>();
    store.Add<Made>("Made/One", made);
    // Served from the cache though no loader exists for the type.
    EXPECT_EQ(store.Load<Made>("Made/One"), made);
    EXPECT_FALSE(store.HasLoader<Made>());
    EXPECT_TRUE(store.HasLoader<Thing>());
}

TEST_F(ResourceStoreTest, ReadsTextResources)
{
    EXPECT_EQ(store.ReadText("Things/A").value_or(""), "user");
    LogCapture log;
    EXPECT_FALSE(store.ReadText("Things/Nothing"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Things/Nothing"));
}

TEST_F(ResourceStoreTest, AFileInTheAssetFolderReplacesAStandInPicture)
{
    TempFolder folder("qg_assets_override");
    const std::filesystem::path& dir = folder.Path();
    store.SetUserAssetDir(dir);

    std::shared_ptr<Image> standIn = store.Load<Image>("Story/Picture");
    ASSERT_TRUE(standIn);
    EXPECT_EQ(standIn->Width(), 256);

    std::filesystem::create_directories(dir / "Story");
    // Four RGBA pixels in two rows of 8 bytes: red and green, then blue and a dark grey with alpha
    // 128. So (1, 0) is green and (1, 1) the grey one.
    const uint8_t pixels[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 9, 9, 9, 128};
    ASSERT_TRUE(stbi_write_png((dir / "Story/Picture.png").c_str(), 2, 2, 4, pixels, 8));
    store.SetUserAssetDir(dir); // drops the cached stand-in
    std::shared_ptr<Image> real = store.Load<Image>("Story/Picture");
    ASSERT_TRUE(real);
    EXPECT_EQ(real->Width(), 2);
    EXPECT_EQ(real->Height(), 2);
    EXPECT_EQ(real->GetPixel(1, 0), Color::FromBytes(0, 255, 0));
    EXPECT_EQ(real->GetPixel(1, 1), Color::FromBytes(9, 9, 9, 128));
    // Other paths still get stand-ins.
    EXPECT_EQ(store.Load<Image>("Story/Other")->Width(), 256);
}

TEST_F(ResourceStoreTest, ABrokenPictureYieldsNoneWithoutAStandIn)
{
    TempFolder folder("qg_assets_broken");
    folder.Write("Story/Bad.png", "not a picture");
    store.SetUserAssetDir(folder.Path());
    LogCapture log;
    EXPECT_EQ(store.Load<Image>("Story/Bad"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Story/Bad.png"));
}

} // namespace
} // namespace qg::testing
