/*
 * Loads templates and scenes from the fixture folders into a World and checks what lands there.
 * Instantiated copies must own their lists and children and have their references turned to their
 * own objects. Scene files go in either directly through LoadSceneFile or through a loader set on
 * the World and used by LoadScene.
 */
#include "asset_test_support.h"

#include "engine/assets/scene_file.h"
#include "engine/assets/template.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace qg::testing
{
namespace
{

class InstantiateTest : public AssetTest
{
protected:
    // Destroyed before the registry and store of the base class, so its objects go first.
    World world;
};

TEST_F(InstantiateTest, CopiesHaveTheirOwnListsAndChildren)
{
    std::shared_ptr<Template> base = store.Load<Template>("Models/Base");
    ASSERT_TRUE(base);
    GameObject* a = world.Instantiate(base->Root());
    GameObject* b = world.Instantiate(base->Root());
    auto* templateMarker = base->Root().GetComponent<Marker>();
    auto* ma = a->GetComponent<Marker>();
    auto* mb = b->GetComponent<Marker>();
    ASSERT_TRUE(ma && mb);
    EXPECT_EQ(a->Name(), "Base");

    // The lists start with two entries each; these changes to one copy must leave the other copy
    // and the template at two.
    ma->labels.push_back("blue");
    ma->points.clear();
    EXPECT_EQ(mb->labels.size(), 2u);
    EXPECT_EQ(templateMarker->labels.size(), 2u);
    EXPECT_EQ(mb->points.size(), 2u);
    EXPECT_EQ(templateMarker->points.size(), 2u);

    // References to the template's own children now name each copy's own.
    GameObject* armA = a->GetTransform().Find("Body/Arm")->GetGameObject();
    GameObject* armB = b->GetTransform().Find("Body/Arm")->GetGameObject();
    EXPECT_EQ(ma->target.Get(), armA);
    EXPECT_EQ(mb->target.Get(), armB);
    EXPECT_EQ(mb->points[0].Get(), b->GetTransform().Find("Body")->GetGameObject());
    EXPECT_EQ(mb->points[1].Get(), armB);
    // The template's reference still names its own arm, so remapping worked on the copies alone.
    EXPECT_EQ(templateMarker->target.Get(), base->Root().GetTransform().Find("Body/Arm")->GetGameObject());

    // Destroying a copy leaves the template and the other copy alone.
    world.DestroyImmediate(a);
    EXPECT_FALSE(ma->target); // gone with a
    EXPECT_TRUE(mb->target);
    EXPECT_TRUE(templateMarker->target);
}

TEST_F(InstantiateTest, ScenesFillTheWorldInFileOrder)
{
    ASSERT_TRUE(LoadSceneFile(world, "Arena", store));
    auto roots = world.RootObjects();
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0]->Name(), "Ground");
    EXPECT_EQ(roots[1]->Name(), "Guard");
    EXPECT_NEAR(roots[1]->GetTransform().Position().x, 3.0f, 1e-5f);
    EXPECT_EQ(roots[1]->Tag(), "Enemy"); // from its template
    auto* marker = roots[1]->GetComponent<Marker>();
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->target.Get(), roots[1]->GetTransform().Find("Body/Arm")->GetGameObject());
    // '/' starts at the top-level object the reference stands in.
    auto* post = roots[1]->GetTransform().Find("Post")->GetGameObject()->GetComponent<Marker>();
    EXPECT_EQ(post->target.Get(), roots[1]->GetTransform().Find("Body")->GetGameObject());

    LogCapture log;
    // A missing scene gives a false result and a warning, not an error.
    EXPECT_FALSE(LoadSceneFile(world, "Nowhere", store));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "No scene found at Nowhere"));
}

TEST_F(InstantiateTest, TheSceneLoaderRunsOnLoadScene)
{
    world.SetSceneLoader(SceneFileLoader(store));
    world.LoadScene("Arena");
    world.Step(1.0f / 30.0f);
    // Looked for after a step, so a load that waits for the step passes as well as one done at
    // once.
    EXPECT_TRUE(world.Find("Ground"));
    EXPECT_EQ(world.ActiveScene(), "Arena");
}

} // namespace
} // namespace qg::testing
