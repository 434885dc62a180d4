/*
 * Checks how objects in a World form a tree and how lookups, poses, copies, messages and
 * destruction follow that tree. Most tests build a few objects, change a parent or an active flag
 * and read the result back at once; those about destruction also run a Step, which frees what was
 * destroyed. The last test makes random changes and compares the answers kept by the engine with a
 * plain walk up the parents.
 */
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/layers.h"
#include "engine/scene/object_map.h"
#include "engine/scene/world.h"

#include "support/clock_test.h"

#include <gtest/gtest.h>

namespace qg
{
namespace
{

// Body and Legs have no behaviour; they give the lookups a base type and a type derived from it.
struct Body : Component
{
    QG_COMPONENT(Body)
};
struct Legs : Body
{
    QG_COMPONENT(Legs)
};
struct Head : Component
{
    QG_COMPONENT(Head)
    Ref<Legs> legs;
    Ref<GameObject> outside;
    // Instantiate relies on this to move references over to the copy. Both fields are passed to
    // the map, which changes a reference into the copied tree and leaves one to an outside object
    // as it was.
    void RemapReferences(const ObjectMap& map) override
    {
        map.Remap(legs);
        map.Remap(outside);
    }
};

void expectNear(const Vec3& a, const Vec3& b)
{
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class HierarchyTest : public ClockTest
{
protected:
    // The test framework makes a new fixture for each test, so each starts with an empty world.
    World world;
};

TEST_F(HierarchyTest, GetComponentMatchesDerivedTypesHereInChildrenAndInParents)
{
    GameObject* root = world.CreateObject("Root");
    GameObject* mid = world.CreateObject("Mid", &root->GetTransform());
    GameObject* leaf = world.CreateObject("Leaf", &mid->GetTransform());
    Legs* legs = mid->AddComponent<Legs>();
    Head* head = leaf->AddComponent<Head>();

    EXPECT_EQ(mid->GetComponent<Body>(), legs) << "a derived part answers for its base";
    EXPECT_EQ(mid->GetComponent<Head>(), nullptr);
    EXPECT_EQ(root->GetComponent<Body>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Body>(), legs);
    EXPECT_EQ(root->GetComponentInChildren<Head>(), head);
    EXPECT_EQ(leaf->GetComponentInParent<Body>(), legs);
    EXPECT_EQ(leaf->GetComponentInParent<Head>(), head) << "the object itself comes first";
    EXPECT_EQ(head->GetComponent<Head>(), head);

    Body* rootBody = root->AddComponent<Body>();
    EXPECT_EQ(root->GetComponentInChildren<Body>(), rootBody);
    // The object itself is listed before its children, so the root's Body precedes the Legs on Mid
    // although it was added later.
    EXPECT_EQ(root->GetComponentsInChildren<Body>(), (std::vector<Body*>{rootBody, legs}));

    // Leaf is still active itself, but its parent is not, so a search skips its Head unless
    // inactive objects are asked for.
    mid->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Head>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Head>(true), head);
}

TEST_F(HierarchyTest, FindObjectsOfTypeListsInCreationOrder)
{
    GameObject* a = world.CreateObject("A");
    GameObject* b = world.CreateObject("B");
    // The order is that of the components and not of their objects: B gets its part first, so that
    // part leads the list although A is the older object.
    Body* second = b->AddComponent<Body>();
    Legs* first = a->AddComponent<Legs>();
    Body* third = a->AddComponent<Body>();
    EXPECT_EQ(world.FindObjectsOfType<Body>(), (std::vector<Body*>{second, first, third}));
    EXPECT_EQ(world.FindObjectsOfType<Legs>(), (std::vector<Legs*>{first}));
    EXPECT_EQ(world.FindObjectOfType<Body>(), second);
    b->SetActive(false);
    EXPECT_EQ(world.FindObjectsOfType<Body>(), (std::vector<Body*>{first, third}));
    EXPECT_EQ(world.FindObjectsOfType<Body>(true).size(), 3u);
}

TEST_F(HierarchyTest, ReparentingKeepsTheWorldPoseOrTheLocalOne)
{
    GameObject* parent = world.CreateObject("Parent");
    parent->GetTransform().SetLocalPosition(Vec3(10, 0, 0));
    parent->GetTransform().SetLocalRotation(YawRotation(90));
    parent->GetTransform().SetLocalScale(Vec3(2));
    GameObject* child = world.CreateObject("Child");
    child->GetTransform().SetLocalPosition(Vec3(0, 0, 4));

    child->GetTransform().SetParent(&parent->GetTransform(), true);
    expectNear(child->GetTransform().Position(), Vec3(0, 0, 4));
    expectNear(child->GetTransform().LossyScale(), Vec3(1));
    // The offset from the parent is (-10, 0, 4). Undoing the 90 degree turn gives (-4, 0, -10),
    // and dividing by the scale of 2 gives (-2, 0, -5).
    expectNear(child->GetTransform().LocalPosition(), Vec3(-2, 0, -5));

    child->GetTransform().SetParent(nullptr, true);
    expectNear(child->GetTransform().Position(), Vec3(0, 0, 4));

    // With false the local pose is kept and the world pose moves. The local (0, 0, 4) still stands
    // from before, since a child without a parent has equal local and world poses.
    child->GetTransform().SetParent(&parent->GetTransform(), false);
    expectNear(child->GetTransform().LocalPosition(), Vec3(0, 0, 4));
    expectNear(child->GetTransform().Position(), Vec3(18, 0, 0)); // +z turned to +x, scaled by 2
    expectNear(parent->GetTransform().InverseTransformPoint(Vec3(18, 0, 0)), Vec3(0, 0, 4));
    EXPECT_NEAR(YawOf(child->GetTransform().Forward()), 90.0f, 1e-3f);
}

TEST_F(HierarchyTest, ParentingRefusesCyclesAndDestroyedParents)
{
    GameObject* a = world.CreateObject("A");
    GameObject* b = world.CreateObject("B", &a->GetTransform());
    // B is already under A, so this would close a loop; the call is refused and A stays a root.
    a->GetTransform().SetParent(&b->GetTransform());
    EXPECT_EQ(a->GetTransform().Parent(), nullptr);

    GameObject* doomed = world.CreateObject("Doomed");
    world.DestroyImmediate(doomed);
    // The capture starts after the destruction, so the one warning counted comes from the refused
    // SetParent.
    LogCapture capture;
    b->GetTransform().SetParent(&doomed->GetTransform());
    EXPECT_EQ(b->GetTransform().Parent(), &a->GetTransform());
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
    world.Step(0.1f); // frees the destroyed object; b must not point at it
    EXPECT_EQ(b->GetTransform().Root(), &a->GetTransform());
}

TEST_F(HierarchyTest, FindWalksPathsAndDestroyTakesTheChildren)
{
    GameObject* root = world.CreateObject("Root");
    GameObject* arm = world.CreateObject("Arm", &root->GetTransform());
    GameObject* hand = world.CreateObject("Hand", &arm->GetTransform());
    EXPECT_EQ(root->GetTransform().Find("Arm/Hand"), &hand->GetTransform());
    // Find takes a path that starts at the direct children, so a grandchild's bare name finds
    // nothing; FindDeep searches the whole subtree.
    EXPECT_EQ(root->GetTransform().Find("Hand"), nullptr);
    EXPECT_EQ(root->GetTransform().FindDeep("Hand"), &hand->GetTransform());
    EXPECT_EQ(world.Find("Hand"), hand);

    Ref<GameObject> handRef(hand);
    world.Destroy(root);
    // Destroy only asks for the destruction, which the Step carries out. The count of zero shows
    // that Arm and Hand went with the root.
    world.Step(0.1f);
    EXPECT_FALSE(handRef);
    EXPECT_EQ(world.ObjectCount(), 0u);
}

TEST_F(HierarchyTest, InstantiateCopiesTheTreeAndRemapsInnerReferences)
{
    // These objects are built outside any world and serve as the template and as something it
    // refers to.
    GameObject outsider("Outsider");
    GameObject tmpl("Unit");
    tmpl.SetTag("Enemy");
    tmpl.SetLayer(9);
    GameObject legsObject("LegsPart");
    Legs* tmplLegs = legsObject.AddComponent<Legs>();
    legsObject.GetTransform().SetParent(&tmpl.GetTransform());
    Head* tmplHead = tmpl.AddComponent<Head>();
    // One reference points inside the template's tree and one outside it, so the copy has to treat
    // them differently.
    tmplHead->legs = tmplLegs;
    tmplHead->outside = &outsider;

    GameObject* copy = world.Instantiate(tmpl, Vec3(1, 2, 3), YawRotation(90));
    // The copy is complete by now and has its own Legs, so taking the template apart must not
    // change what is found in it.
    legsObject.GetTransform().SetParent(nullptr);
    Head* head = copy->GetComponent<Head>();
    ASSERT_NE(head, nullptr);
    EXPECT_NE(head, tmplHead);
    EXPECT_EQ(head->legs.Get(), copy->GetComponentInChildren<Legs>()) << "points into its own copy";
    EXPECT_EQ(head->outside.Get(), &outsider) << "references outside the tree stay";
    EXPECT_EQ(copy->Tag(), "Enemy");
    EXPECT_EQ(copy->Layer(), 9);
    expectNear(copy->GetTransform().Position(), Vec3(1, 2, 3));
    EXPECT_EQ(copy->GetWorld(), &world);
    EXPECT_EQ(tmpl.GetWorld(), nullptr);
}

TEST_F(HierarchyTest, MessagesReachRegisteredHandlers)
{
    GameObject* o = world.CreateObject("O");
    Body* body = o->AddComponent<Body>();
    std::string got;
    body->RegisterHandler("Hit", [&](std::string_view arg) { got = std::string(arg); });
    EXPECT_TRUE(o->SendMessage("Hit", "left"));
    EXPECT_EQ(got, "left");
    // SendMessage reports whether a handler took the message; nothing is registered under this
    // name.
    EXPECT_FALSE(o->SendMessage("Miss"));
}

TEST_F(HierarchyTest, LayerNamesAndMasks)
{
    EXPECT_EQ(Layers::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(Layers::NameToLayer("Nothing Like It"), -1);
    // Default is layer 0 and Water is layer 4, so the mask is 1 + 16 = 17; an unknown name adds no
    // bit.
    EXPECT_EQ(Layers::GetMask({"Default", "Water", "Nothing Like It"}), (1u << 0) | (1u << 4));
    EXPECT_EQ(Layers::LayerToName(40), "");
}

} // namespace
} // namespace qg

namespace qg
{
namespace
{

// The answers of a walk up the parents, to hold the kept ones against.
bool walkedActive(const GameObject& o)
{
    // The walk starts at the object itself, so one inactive flag on it or on any parent above
    // makes the answer false.
    for (const Transform* t = &o.GetTransform(); t; t = t->Parent())
        if (!t->GetGameObject()->ActiveSelf())
            return false;
    return true;
}
bool walkedChildOf(const Transform& t, const Transform& other)
{
    // Starting at t itself means that a transform counts as a child of itself, and IsChildOf has
    // to agree.
    for (const Transform* up = &t; up; up = up->Parent())
        if (up == &other)
            return true;
    return false;
}

// Activity, reparenting, copies and destruction in a random order: the kept
// active-in-hierarchy flags and parent checks always answer as a walk does.
TEST_F(HierarchyTest, KeptActivityAndParentChecksFollowEveryChange)
{
    // The fixed seed repeats the same changes on every run, so the step named in a failure can be
    // reached again.
    Random rng(23);
    std::vector<GameObject*> objects;
    for (int i = 0; i < 12; ++i)
        objects.push_back(world.CreateObject("O" + std::to_string(i)));
    GameObject templateRoot("Template");
    GameObject templateChild("TemplateChild");
    templateChild.GetTransform().SetParent(&templateRoot.GetTransform());
    // The template has an inactive child under an active root, so copies bring in flags that
    // differ within one tree.
    templateChild.SetActive(false);
    for (int step = 0; step < 400; ++step)
    {
        // Range leaves out its upper bound, which keeps the index inside the list and makes the
        // switch below choose among 0 to 4.
        GameObject* o = objects[size_t(rng.Range(0, int(objects.size())))];
        GameObject* other = objects[size_t(rng.Range(0, int(objects.size())))];
        switch (rng.Range(0, 5))
        {
        case 0:
            o->SetActive(!o->ActiveSelf());
            break;
        case 1:
            // The other object may be this one or one of its descendants, so some of these calls
            // ask for a loop and must be refused; the walks above need a parent chain that ends.
            o->GetTransform().SetParent(&other->GetTransform(), rng.Range(0, 2) == 0);
            break;
        case 2:
            o->GetTransform().SetParent(nullptr);
            break;
        case 3:
            // The limit is checked before copying, so a copy of a large tree can take the list
            // past 40.
            if (objects.size() < 40)
            {
                GameObject* copy =
                    world.Instantiate(rng.Range(0, 2) ? *o : templateRoot, &other->GetTransform());
                // A copy may bring a whole subtree, and each object in it has to join the list to
                // be changed and checked later.
                std::vector<Transform*> stack{&copy->GetTransform()};
                while (!stack.empty())
                {
                    Transform* t = stack.back();
                    stack.pop_back();
                    objects.push_back(t->GetGameObject());
                    for (Transform* c : t->Children())
                        stack.push_back(c);
                }
            }
            break;
        default:
            if (objects.size() > 6)
            {
                world.DestroyImmediate(o);
                // Destroying an object takes its children too, so several entries may have to go.
                // Alive can still be asked of them because the memory is freed by a Step, and this
                // test runs none.
                std::erase_if(objects, [](GameObject* g) { return !g->Alive(); });
            }
            break;
        }
        for (GameObject* a : objects)
        {
            // Everything is compared after each step, every pair in both directions, so a stale
            // flag shows up at the change that caused it.
            ASSERT_EQ(a->ActiveInHierarchy(), walkedActive(*a)) << a->Name() << " at step " << step;
            for (GameObject* b : objects)
                ASSERT_EQ(a->GetTransform().IsChildOf(&b->GetTransform()),
                          walkedChildOf(a->GetTransform(), b->GetTransform()))
                    << a->Name() << " under " << b->Name() << " at step " << step;
        }
    }
    // The random steps only copy the template and never change it, so its own flags and parent
    // must be as they were set.
    EXPECT_FALSE(templateChild.ActiveInHierarchy());
    EXPECT_TRUE(templateChild.GetTransform().IsChildOf(&templateRoot.GetTransform()));
}

} // namespace
} // namespace qg
