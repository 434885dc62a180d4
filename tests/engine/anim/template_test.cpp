/*
 * Parses ClipPlayer templates from XML held in the test and checks the clips, wrap modes, events
 * and curves they yield. The first test goes the whole way: parse, instantiate in the fixture's
 * world, play a clip for a few frames, then read the moved child and its Fader. The second stops
 * after parsing and looks at the captured log.
 */
#include "anim_fixture.h"

#include "engine/anim/animation_components.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/resource_store.h"
#include "engine/assets/template_file.h"
#include "engine/core/log.h"

namespace qg::test
{

namespace
{
class Fader : public Component
{
public:
    QG_COMPONENT(Fader)
    float fadeVal = 1.0f;
};
} // namespace

using AnimTemplateTest = AnimTest;

TEST_F(AnimTemplateTest, ClipsComeFromTheTemplateInOrderWithEventsAndCurves)
{
    // This registry is shared beyond the test, so the Fader entry added here is taken out again at
    // the end.
    ComponentRegistry& registry = ComponentRegistry::Instance();
    RegisterAnimationComponents(registry);
    registry.Register<Fader>("Fader").Field("fadeVal", &Fader::fadeVal);
    ResourceStore store;
    auto figure = TemplateFile::Parse("Figure.xml", R"(
<Template>
  <Component type="ClipPlayer">
    <Clip name="Dwarf_stand" length="1" wrap="Loop"/>
    <Clip name="Dwarf_attack1" length="0.5">
      <Track target="Arm"><Key time="0" position="0 0 0"/><Key time="0.5" position="0 1 0"/></Track>
      <Event time="0.25" handler="attackAnimationHandler" argument="attack1"/>
    </Clip>
    <Clip name="Dwarf_dash" length="0.4" wrap="ClampForever"/>
    <FloatTrack clip="Dwarf_attack1" target="Arm" component="Fader" property="fadeVal">
      <Key time="0.5" value="0"/><Key time="0" value="1"/>
    </FloatTrack>
  </Component>
  <Object name="Arm"><Component type="Fader"/></Object>
</Template>)",
                                      "Units/Figure", store, registry);
    ASSERT_TRUE(figure);
    GameObject* live = world->Instantiate(figure->Root());
    auto* clips = live->GetComponent<ClipPlayer>();
    ASSERT_NE(clips, nullptr);
    ASSERT_EQ(clips->Clips().size(), 3u);
    EXPECT_EQ(clips->Clips()[0].Name(), "Dwarf_stand");
    EXPECT_EQ(clips->Clips()[0].GetWrapMode(), WrapMode::Loop);
    EXPECT_EQ(clips->Clips()[1].GetWrapMode(), WrapMode::Once);
    EXPECT_EQ(clips->Clips()[2].GetWrapMode(), WrapMode::ClampForever);

    // Added before the clip plays, so that it is there when the event at 0.25 s falls due.
    auto* log = live->AddComponent<EventLog>(std::vector<std::string>{"attackAnimationHandler"});
    clips->Play("Dwarf_attack1");
    Frames(3);
    EXPECT_EQ(log->calls, std::vector<std::string>{"attackAnimationHandler(attack1)"});
    Transform* arm = live->GetTransform().Find("Arm");
    // The position runs from 0 to 1 in 0.5 s, so 0.6 is the point reached at 0.3 s, past the
    // event.
    EXPECT_NEAR(arm->LocalPosition().y, 0.6f, 1e-4f);
    // The curve falls from 1 to 0 over the same 0.5 s, which leaves 1 - 0.6 = 0.4. Its keys stand
    // in the file with the later one first, so this also needs them sorted by time.
    EXPECT_NEAR(arm->GetGameObject()->GetComponent<Fader>()->fadeVal, 0.4f, 1e-4f);
    registry.Unregister("Fader");
}

TEST_F(AnimTemplateTest, AFloatTrackNeedsItsClipFirst)
{
    ComponentRegistry registry;
    RegisterAnimationComponents(registry);
    ResourceStore store;
    LogCapture capture;
    // The track is left out; the clip and the template stand.
    std::shared_ptr<Template> t = TemplateFile::Parse("Bad.xml", R"(
<Template><Component type="ClipPlayer">
  <FloatTrack clip="later" component="Fader" property="fadeVal"/>
  <Clip name="later" length="1"/>
</Component></Template>)",
                                                      "Units/Bad", store, registry);
    ASSERT_TRUE(t);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "unknown clip \"later\""));
    EXPECT_TRUE(
        capture.Contains(LogLevel::Error, "Bad.xml:3: bad FloatTrack for ClipPlayer; it is left out"));
}

} // namespace qg::test
