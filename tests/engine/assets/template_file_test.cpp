/*
 * Builds templates both from the stored model files and from XML written inline, then checks the
 * object trees they give and what was logged on the way. Stored files go through the fixture's
 * store, which also resolves what a template extends; inline text goes through parse(), which
 * hands the same store and registry to the parser. The tests separate three outcomes: text that
 * yields no template at all, a bad part that costs one error and keeps its default, and an unknown
 * name that costs a warning. Log checks rest on a LogCapture made before the load it watches.
 */
#include "asset_test_support.h"

#include "engine/assets/template.h"
#include "engine/assets/template_file.h"
#include "engine/core/log.h"

#include <glm/gtc/epsilon.hpp>

namespace qg::testing
{
namespace
{

// Compares component by component with an absolute tolerance of 1e-4, so all three must agree.
// Positions and bounds that went through scaling need this, since exact equality could fail on
// rounding.
bool near(const Vec3& a, const Vec3& b)
{
    return glm::all(glm::epsilonEqual(a, b, 1e-4f));
}

class TemplateFileTest : public AssetTest
{
protected:
    // The name given here, Inline.xml, is the one the expected messages below begin with, followed
    // by the line within the text. The result is null when the text cannot be read as a whole.
    std::shared_ptr<Template> parse(const std::string& text)
    {
        return TemplateFile::Parse("Inline.xml", text, "Models/Inline", store, registry);
    }
};

TEST_F(TemplateFileTest, ReadsObjectsComponentsAndReferences)
{
    std::shared_ptr<Template> base = store.Load<Template>("Models/Base");
    ASSERT_TRUE(base);
    const GameObject& root = base->Root();
    EXPECT_EQ(root.Name(), "Base");
    EXPECT_EQ(root.Tag(), "Enemy");
    EXPECT_EQ(root.Layer(), 5);
    EXPECT_TRUE(near(root.GetTransform().LocalScale(), Vec3(2.0f)));

    Transform* arm = root.GetTransform().Find("Body/Arm");
    ASSERT_TRUE(arm);
    EXPECT_TRUE(near(arm->LocalPosition(), Vec3(1, 0, 0)));
    EXPECT_NEAR(arm->LocalEulerAngles().y, 90.0f, 1e-3f);

    auto* marker = root.GetComponent<Marker>();
    ASSERT_TRUE(marker);
    EXPECT_FLOAT_EQ(marker->speed, 1.5f);
    EXPECT_EQ(marker->labels, (std::vector<std::string>{"red", "green"}));
    // A reference must resolve to the very object in this tree, so the pointers are compared
    // rather than names.
    EXPECT_EQ(marker->target.Get(), arm->GetGameObject());
    ASSERT_EQ(marker->points.size(), 2u);
    EXPECT_EQ(marker->points[0].Get(), root.GetTransform().Find("Body")->GetGameObject());

    // Inspection without instantiating.
    EXPECT_EQ(base->GetComponentsInChildren<Marker>().size(), 2u);
    EXPECT_EQ(base->GetComponentsInChildren<Box>().size(), 2u);
}

TEST_F(TemplateFileTest, ColliderBoundsLeaveOutTriggers)
{
    std::shared_ptr<Template> base = store.Load<Template>("Models/Base");
    ASSERT_TRUE(base);
    // Only the root box counts (the arm's is a trigger): 2 units at y 1, scaled by 2.
    std::optional<Bounds> bounds = base->ColliderBounds();
    ASSERT_TRUE(bounds);
    // The box spans -1 to 1 in x and z and 0 to 2 in y around its centre at y 1. The root scale of
    // 2 makes that -2 to 2 and 0 to 4.
    EXPECT_TRUE(near(bounds->min, Vec3(-2, 0, -2)));
    EXPECT_TRUE(near(bounds->max, Vec3(2, 4, 2)));
    // Derived adds a shield box at Body/Shield (z 1, local scale of Body 1.5).
    std::shared_ptr<Template> derived = store.Load<Template>("Models/Derived");
    ASSERT_TRUE(derived);
    bounds = derived->ColliderBounds();
    ASSERT_TRUE(bounds);
    // The shield's top is 1.5 in Body's space, so y is 2 * (1 + 1.5 * 1.5) = 6.5, with Body itself
    // at y 1. Its front is the centre at 1 plus half a unit, so z is 2 * (1.5 + 0.75) = 4.5. In x
    // the root box still reaches furthest, at 2.
    EXPECT_TRUE(near(bounds->max, Vec3(2, 2 * (1 + 1.5f * 1.5f), 2 * (1.5f * 1 + 1.5f * 0.5f))));

    // With a trigger as the sole collider there is nothing to measure, and the result is an empty
    // optional rather than a box of size zero.
    auto empty = parse("<Template><Component type=\"Box\" trigger=\"yes\"/></Template>");
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->ColliderBounds());
}

TEST_F(TemplateFileTest, ExtendingOverridesAndAdds)
{
    std::shared_ptr<Template> derived = store.Load<Template>("Models/Derived");
    ASSERT_TRUE(derived);
    const GameObject& root = derived->Root();
    EXPECT_EQ(root.Name(), "Derived");
    EXPECT_EQ(root.Tag(), "Boss"); // overridden
    EXPECT_EQ(root.Layer(), 5);    // inherited
    auto markers = root.GetComponents<Marker>();
    ASSERT_EQ(markers.size(), 1u); // the same component, overridden
    EXPECT_FLOAT_EQ(markers[0]->speed, 9.0f);
    EXPECT_EQ(markers[0]->labels, (std::vector<std::string>{"red", "green"}));
    // Inherited references point into the derived tree, not the base's.
    Transform* arm = root.GetTransform().Find("Body/Arm");
    ASSERT_TRUE(arm);
    EXPECT_EQ(markers[0]->target.Get(), arm->GetGameObject());
    EXPECT_TRUE(derived->Owns(markers[0]->points[1].Get()));

    Transform* body = root.GetTransform().Find("Body");
    ASSERT_TRUE(body);
    EXPECT_EQ(root.GetTransform().ChildCount(), 2u); // Body, Extra
    EXPECT_TRUE(near(body->LocalPosition(), Vec3(0, 1, 0)));
    EXPECT_TRUE(near(body->LocalScale(), Vec3(1.5f)));
    EXPECT_EQ(body->ChildCount(), 2u); // Arm, Shield
    EXPECT_TRUE(root.GetTransform().Find("Extra"));

    // The base is untouched.
    std::shared_ptr<Template> base = store.Load<Template>("Models/Base");
    // A merge that wrote into the base's own tree would show here as the tag Boss, a speed of 9
    // and a second child, Shield, under Body.
    EXPECT_EQ(base->Root().Tag(), "Enemy");
    EXPECT_FLOAT_EQ(base->Root().GetComponent<Marker>()->speed, 1.5f);
    EXPECT_EQ(base->Root().GetTransform().Find("Body")->ChildCount(), 1u);
}

std::string nestedObjects(int depth)
{
    std::string text = "<Template>";
    for (int i = 0; i < depth; ++i)
        text += "<Object>";
    for (int i = 0; i < depth; ++i)
        text += "</Object>";
    return text + "</Template>";
}

TEST_F(TemplateFileTest, FilesThatCannotBeReadAsAWholeNameFileAndLineAndYieldNone)
{
    struct Case
    {
        std::string text;
        const char* message; // "Inline.xml:<line>: ..."
    };
    const Case cases[] = {
        {"<Template>\n<Object name=\"a\">\n</Template>", "Inline.xml:3:"},
        {"<Template\n extends=\"Models/Nowhere\"/>", "Inline.xml:1: base template Models/Nowhere"},
        {"<Object/>", "Inline.xml:1: expected <Template> or <Scene>"},
        {"", "Inline.xml:1:"},
        // Deeper than the limit: refused, not read until the stack runs out.
        {nestedObjects(TemplateFile::MAX_DEPTH), "Inline.xml:1: objects nested more than 64 deep"},
        {nestedObjects(30000), "Inline.xml:1: objects nested more than 64 deep"},
    };
    for (const Case& c : cases)
    {
        // Cut short because the deepest case is 30000 * 17 characters of tags, about half a
        // megabyte, which would drown the failure message.
        SCOPED_TRACE(c.text.substr(0, 80));
        LogCapture log;
        EXPECT_EQ(parse(c.text), nullptr);
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.message))
            << "first line: " << (log.Lines().empty() ? "" : log.Lines()[0].text);
    }
    LogCapture log;
    EXPECT_TRUE(parse(nestedObjects(TemplateFile::MAX_DEPTH - 1))) << "the root and 63 levels below it";
}

// A bad value or element costs only itself: one error with file and line,
// and the rest of the template stands with that part at its default.
TEST_F(TemplateFileTest, ABadPartLogsFileAndLineAndKeepsItsDefault)
{
    struct Case
    {
        const char* text;
        const char* message;
        float speed; // 0 is the default
    };
    const Case cases[] = {
        {"<Template>\n\n  <Thing/>\n<Component type=\"Marker\" speed=\"2\"/></Template>",
         "Inline.xml:3: unknown element <Thing>", 2.0f},
        {"<Template>\n<Object position=\"1 2\"/>\n<Component type=\"Marker\" speed=\"2\"/></Template>",
         "Inline.xml:2: bad value \"1 2\" for position", 2.0f},
        {"<Template layer=\"99\"><Component type=\"Marker\" speed=\"2\"/></Template>",
         "Inline.xml:1: bad value \"99\" for layer", 2.0f},
        {"<Template>\n<Component type=\"Marker\"\n speed=\"fast\" labels=\"a\"/></Template>",
         "Inline.xml:2: bad value \"fast\" for Marker.speed", 0.0f},
        {"<Template>\n<Component type=\"Marker\" speed=\"nan\" labels=\"a\"/></Template>",
         "Inline.xml:2: bad value \"nan\" for Marker.speed", 0.0f},
        {"<Template>\n<Component type=\"Marker\" speed=\"inf\" labels=\"a\"/></Template>",
         "Inline.xml:2: bad value \"inf\" for Marker.speed", 0.0f},
        {"<Template>\n<Component type=\"Marker\" speed=\"2\" target=\"Nobody\"/></Template>",
         "Inline.xml:2: no object at \"Nobody\"", 2.0f},
        {"<Template>\n<Component/><Component type=\"Marker\" speed=\"2\"/></Template>",
         "Inline.xml:2: component without a type", 2.0f},
        {"<Scene><Object name=\"A\"/>\n<Object><Component type=\"Marker\" speed=\"2\" "
         "target=\"/A\"/></Object></Scene>",
         "Inline.xml:2: no object at \"/A\"", 2.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        LogCapture log;
        std::shared_ptr<Template> t = parse(c.text);
        ASSERT_TRUE(t);
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.message))
            << "first line: " << (log.Lines().empty() ? "" : log.Lines()[0].text);
        // Exactly one error: the bad part is not told of twice and sets off no further errors in
        // the parts after it.
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        std::vector<Marker*> markers = t->GetComponentsInChildren<Marker>();
        // The search takes in children because the scene case puts its Marker on a nested object
        // rather than on the root.
        ASSERT_EQ(markers.size(), 1u);
        // The bad value's property keeps its default; the others are read.
        EXPECT_EQ(markers[0]->speed, c.speed);
        // Holds for all cases: two name a target that cannot be found, and the others name none.
        EXPECT_FALSE(markers[0]->target.Get());
    }
}

TEST_F(TemplateFileTest, ABrokenFileInTheStoreYieldsNoneAndTheNextLoadsStill)
{
    LogCapture log;
    EXPECT_EQ(store.Load<Template>("Models/Broken"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Models/Broken.xml:5:"));
    EXPECT_TRUE(store.Load<Template>("Models/Base"));
}

// Asked for every frame, a broken file is read and told of once.
TEST_F(TemplateFileTest, ABrokenFileIsToldOfOnceHoweverOftenItIsAskedFor)
{
    LogCapture log;
    for (int frame = 0; frame < 100; ++frame)
        EXPECT_EQ(store.Load<Template>("Models/Broken"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(TemplateFileTest, UnknownTypesAndPropertiesOnlyWarn)
{
    LogCapture log;
    auto t = parse(
        "<Template>\n<Component type=\"Nope\"/>\n<Component type=\"Marker\" colour=\"red\"/></Template>");
    // Neither unknown name stops the parse. The component of unknown type is passed over, and the
    // Marker is still added without the property it does not know.
    ASSERT_TRUE(t);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Inline.xml:2: unknown component type Nope"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Inline.xml:3: unknown property Marker.colour"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_TRUE(t->Root().GetComponent<Marker>());
}

TEST_F(TemplateFileTest, ATemplateThatExtendsItselfIsRefused)
{
    // A extends B and B extends A, so following the bases without a check would never end. The
    // files lie under templates/ in the folder, while the store is asked for the path below that
    // and without the extension.
    TempFolder folder("qg_assets_cycle");
    folder.Write("templates/Models/A.xml", "<Template extends=\"Models/B\"/>");
    folder.Write("templates/Models/B.xml", "<Template extends=\"Models/A\"/>");
    // Has to come before the load, since the two files exist nowhere but in this temporary folder.
    store.SetUserAssetDir(folder.Path());
    LogCapture log;
    EXPECT_EQ(store.Load<Template>("Models/A"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "template Models/A extends itself"));
}

} // namespace
} // namespace qg::testing
