/*
 * Gives the asset tests a common ground: two components whose fields files can set, a temporary
 * folder that clears itself away, and a fixture with a registry and a store. The fixture's
 * constructor registers the components and asset types and sets both folders, so a derived test
 * can load by path at once.
 */
#pragma once

#include "test_paths.h"
#include "engine/assets/asset_types.h"
#include "engine/assets/bounds_provider.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/resource_store.h"
#include "engine/scene/object_map.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace qg::testing
{

// A component with a list and references, to see what copies share.
struct Marker : Component
{
    QG_COMPONENT(Marker)
    float speed = 0.0f;
    std::vector<std::string> labels;
    Ref<GameObject> target;
    std::vector<Ref<GameObject>> points;

    // Swaps references to objects that were copied for references to their copies. Without it a
    // copy's target and points would still name the template's children.
    void RemapReferences(const ObjectMap& map) override
    {
        map.Remap(target);
        for (auto& p : points)
            map.Remap(p);
    }
};

// A collider stand-in.
struct Box : Component, BoundsProvider
{
    QG_COMPONENT(Box)
    Vec3 size{1.0f};
    Vec3 center{0.0f};
    bool trigger = false;
    bool IsTrigger() const override { return trigger; }
    Bounds LocalBounds() const override { return Bounds::FromCenterSize(center, size); }
};

// A new field needs an entry here before a file can set it; one that refers to an object belongs
// in RemapReferences too.
inline void RegisterTestComponents(ComponentRegistry& registry)
{
    registry.Register<Marker>("Marker")
        .Field("speed", &Marker::speed)
        .Field("labels", &Marker::labels)
        .Reference("target", &Marker::target)
        .ReferenceList("points", &Marker::points);
    registry.Register<Box>("Box")
        .Field("size", &Box::size)
        .Field("center", &Box::center)
        .Field("trigger", &Box::trigger);
}

// A folder of its own below the system's temporary folder, removed again.
class TempFolder
{
public:
    // Clears what an earlier run left but does not make the folder; Write does that. Give each
    // test its own name, since two folders of one name would delete each other's files.
    explicit TempFolder(const std::string& name) : dir(std::filesystem::temp_directory_path() / name)
    {
        std::filesystem::remove_all(dir);
    }
    ~TempFolder() { std::filesystem::remove_all(dir); }
    const std::filesystem::path& Path() const { return dir; }
    std::filesystem::path Write(const std::string& relative, const std::string& text) const
    {
        std::filesystem::path file = dir / relative;
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete when the path is returned.
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

private:
    std::filesystem::path dir;
};

// A store over the fixture folders with the test components registered.
class AssetTest : public ::testing::Test
{
protected:
    AssetTest()
    {
        RegisterTestComponents(registry);
        RegisterAssetTypes(store, registry);
        store.SetDataDir(Fixture("data"));
        store.SetUserAssetDir(Fixture("user"));
    }
    static std::filesystem::path Fixture(const std::string& sub)
    {
        return std::filesystem::path(QG_FIXTURES) / "assets" / sub;
    }

    // Declared before the store, so it is destroyed after it.
    ComponentRegistry registry;
    ResourceStore store;
};

} // namespace qg::testing
