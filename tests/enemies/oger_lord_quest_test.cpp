/*
 * Drives OgerLordQuest with fake gates and buttons in a bare world that is stepped by hand. A test
 * makes the level's doors and the director with its children, then runs one frame before it reads
 * the director's gates and groups. Press sets a switch's flag and runs a frame, in which the
 * director can count it, open a gate and reset switches. The tests then compare the gates, the
 * reset counts and the stack of button groups.
 */
#include "enemies/bosses/button_group.h"
#include "enemies/bosses/oger_lord_quest.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace qg::test
{
namespace
{

// Remembers the last open or close request and ignores the flag passed with it. It starts shut
// with autoOpen on, so a gate found with autoOpen off must have been changed by the director.
class FakeGate : public Component, public ArenaGate
{
public:
    QG_COMPONENT(FakeGate)
    void openGate(bool) override { open = true; }
    void closeGate(bool) override { open = false; }
    void SetAutoOpen(bool value) override { autoOpen = value; }
    bool open = false;
    bool autoOpen = true;
};

// Pressed by hand; a reset rewinds it over the given number of frames.
class FakeButton : public Component, public ArenaButton
{
public:
    QG_COMPONENT(FakeButton)
    bool ButtonPressed() const override { return pressed; }
    bool IsResetting() const override { return rewinding > 0; }
    // Releases the switch at once, but IsResetting stays true until Update has counted rewinding
    // down to 0, three updates by default. The resets counter lets a test tell a switch that was
    // reset and pressed again from one that was never reset.
    void Reset() override
    {
        pressed = false;
        rewinding = rewindFrames;
        ++resets;
    }
    void Update() override
    {
        if (rewinding > 0)
            --rewinding;
    }
    bool pressed = false;
    int rewinding = 0;
    int rewindFrames = 3;
    int resets = 0;
};

// The director in a bare scene: the level's doors along the way in, and
// below the director the arena's gates and hit buttons as a set piece lists
// them.
class OgerLordArena : public ::testing::Test
{
protected:
    // The two lists hold plain pointers to components owned by the previous world, so they are
    // emptied before that world is replaced. This also makes it possible to call SetUp more than
    // once in a test.
    void SetUp() override
    {
        Time::Reset();
        vault.clear();
        switches.clear();
        world = std::make_unique<World>();
    }
    void TearDown() override { world.reset(); }

    // A door has no parent, unlike the vault gates, which are children of the director. Its object
    // name shows later whether the director has claimed it.
    FakeGate* Door(float z)
    {
        GameObject* door = world->CreateObject("StoneGate");
        door->GetTransform().SetPosition(Vec3(0.0f, 0.0f, z));
        return door->AddComponent<FakeGate>();
    }
    // The vault gates stand at z 22, 25, 28 and so on, with the director at 20. They are therefore
    // closer to it than a door at z 4, and distance alone would not single out the front gate.
    // Children are made in index order, which the pairing of switches 0 and 1, 2 and 3, and so on
    // relies on.
    void Director(int gates, int buttons)
    {
        GameObject* root = world->CreateObject("Director");
        root->GetTransform().SetPosition(Vec3(0.0f, 0.0f, 20.0f));
        director = root->AddComponent<OgerLordQuest>();
        for (int i = 0; i < gates; ++i)
        {
            GameObject* gate = world->CreateObject("VaultGate", &root->GetTransform());
            gate->GetTransform().SetPosition(Vec3(0.0f, 0.0f, 22.0f + 3.0f * float(i)));
            vault.push_back(gate->AddComponent<FakeGate>());
        }
        for (int i = 0; i < buttons; ++i)
            switches.push_back(
                world->CreateObject("Switch", &root->GetTransform())->AddComponent<FakeButton>());
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            world->Step(1.0f / 30.0f);
    }
    // Each switch gets a frame of its own, so the director sees the presses one after another in
    // the given order.
    void Press(const std::vector<int>& indices)
    {
        for (int i : indices)
        {
            // Set without asking IsResetting, so a test can press a switch that is still
            // rewinding.
            switches[size_t(i)]->pressed = true;
            Frames(1);
        }
    }
    std::unique_ptr<World> world;
    OgerLordQuest* director = nullptr;
    std::vector<FakeGate*> vault;
    std::vector<FakeButton*> switches;
};

// The engine lists a scene's parts in the order they were made, and the
// level's own doors are made before or after the set piece depending on
// the build; the arena's roles must not follow that order.
TEST_F(OgerLordArena, TheRolesDoNotDependOnTheOrderTheSceneListsItsParts)
{
    for (bool doorsFirst : {true, false})
    {
        SCOPED_TRACE(doorsFirst ? "level doors made first" : "set piece made first");
        // Each order needs a fresh world; on the first pass this replaces the one the test
        // framework has already set up.
        SetUp();
        std::vector<FakeGate*> doors;
        if (doorsFirst)
            doors = {Door(-20.0f), Door(-8.0f), Door(4.0f)};
        Director(3, 6);
        if (!doorsFirst)
            doors = {Door(4.0f), Door(-8.0f), Door(-20.0f)};
        Frames(1);
        // The door at z 4 is made last in the first order and first in the second.
        FakeGate* nearest = doors[doorsFirst ? 2 : 0];
        // One level door joins the three vault gates, which begin at index 1.
        ASSERT_EQ(director->gates.size(), 4u);
        EXPECT_EQ(director->frontGate.Get(), nearest) << "the door nearest the arena";
        EXPECT_EQ(nearest->GetGameObject()->Name(), "Front Gate");
        EXPECT_TRUE(nearest->autoOpen) << "it opens to the hero until the greeting";
        for (size_t i = 0; i < vault.size(); ++i)
        {
            EXPECT_EQ(director->gates[i + 1].Get(), vault[i]);
            EXPECT_EQ(vault[i]->GetGameObject()->Name(), "Gate " + std::to_string(i + 1));
            EXPECT_FALSE(vault[i]->autoOpen) << "it opens only by its buttons";
        }
        for (FakeGate* other : doors)
            if (other != nearest)
            {
                EXPECT_EQ(other->GetGameObject()->Name(), "StoneGate")
                    << "the doors along the way are not the arena's";
            }
        // Switches 0 and 1 belong to group 1, and switches 4 and 5 to group 3.
        for (size_t i = 0; i < switches.size(); ++i)
            EXPECT_EQ(switches[i]->GetGameObject()->Name(), "Button Group " + std::to_string(i / 2 + 1));
        ASSERT_EQ(director->buttonGroups.size(), 3u);
        EXPECT_EQ(director->buttonGroups.top()->buttons.size(), 2u) << "the first set is on top";
        TearDown();
    }
}

TEST_F(OgerLordArena, EachGateNeedsEveryEarlierButtonAgainAndTheLastSetStaysPressed)
{
    Door(4.0f);
    Director(3, 6);
    Frames(1);
    struct Step
    {
        std::vector<int> press;
        int opened;
    };
    // Each row: the switches pressed, and the gates open afterwards.
    const std::vector<Step> steps = {
        {{0}, 0}, {{1}, 1}, {{2, 3}, 1}, {{0, 1}, 2}, {{4, 5, 2, 3}, 2}, {{0, 1}, 3},
    };
    // Gate 2 needs switches 0 to 3, and gate 3 needs all six. The order within a set is free: the
    // last one is completed by 4, 5, 2, 3, 0, 1.
    for (const Step& step : steps)
    {
        // Five frames outlast the default rewind of three, so no press in this test meets a
        // rewinding switch.
        Frames(5); // earlier switches rewind
        Press(step.press);
        int open = 0;
        for (FakeGate* gate : vault)
            open += gate->open ? 1 : 0;
        EXPECT_EQ(open, step.opened);
        EXPECT_FLOAT_EQ(director->gatesOpen, float(step.opened));
        for (int i = 0; i < step.opened; ++i)
            EXPECT_TRUE(vault[size_t(i)]->open) << "gates open in turn";
    }
    EXPECT_FLOAT_EQ(director->QuestProgress(), 1.0f);
    EXPECT_TRUE(director->buttonGroups.empty());
    // Pairs 1 and 2 were reset after gates 1 and 2; the last set is not.
    const std::vector<int> resets = {2, 2, 1, 1, 0, 0};
    for (size_t i = 0; i < switches.size(); ++i)
    {
        EXPECT_EQ(switches[i]->resets, resets[i]) << "switch " << i;
        // Switches 0 to 3 were struck again after their last reset, and 4 and 5 were not released
        // at all.
        EXPECT_EQ(switches[i]->pressed, true);
    }
}

TEST_F(OgerLordArena, ARewindingButtonHoldsItsSet)
{
    Door(4.0f);
    Director(2, 4);
    // Must be set before the first press, because Reset copies the value when it starts the
    // rewind.
    for (FakeButton* b : switches)
        b->rewindFrames = 20;
    Frames(1);
    Press({0, 1});
    ASSERT_TRUE(vault[0]->open);
    // Struck again at once, while they rewind: the set waits.
    Press({0, 1, 2, 3});
    EXPECT_FALSE(vault[1]->open);
    // Switches 2 and 3 were not reset and are pressed, yet they do not count either: one rewinding
    // switch holds back the whole set.
    EXPECT_EQ(director->buttonGroups.top()->buttonsPressed, 0) << "no count while a switch rewinds";
    // The four presses used up four of the twenty rewind frames, so twenty more pass the end. The
    // flags set meanwhile stay set, and no new press is needed.
    Frames(20);
    EXPECT_TRUE(vault[1]->open) << "counted once the rewinding ends";
}

TEST_F(OgerLordArena, AnOddLastButtonAndAPairWithoutAGateOpenNothing)
{
    Door(4.0f);
    Director(1, 5);
    Frames(1);
    EXPECT_EQ(director->buttonGroups.size(), 1u) << "pair 2 has no gate, the fifth switch no partner";
    Press({0, 1});
    EXPECT_TRUE(vault[0]->open);
    EXPECT_TRUE(director->buttonGroups.empty());
    // These switches belong to no group, so the count of open gates must stay at 1.
    Press({2, 3, 4});
    EXPECT_FLOAT_EQ(director->gatesOpen, 1.0f);
}

} // namespace
} // namespace qg::test
