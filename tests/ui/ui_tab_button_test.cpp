#include "ui/ui_tab_button.h"
#include "ui_test_fixture.h"

namespace qg::test
{
namespace
{

using UITabButtonTest = ScreenFixture;

// Three tabs under one parent: a press activates one and deactivates the others.
TEST_F(UITabButtonTest, OneTabOfTheGroupIsActive)
{
    GameObject* group = world.CreateObject("Tabs", &root->GetGameObject()->GetTransform());
    std::vector<UITabButton*> tabs;
    for (int i = 0; i < 3; ++i)
    {
        GameObject* o = world.CreateObject("Tab", &group->GetTransform());
        GameObject* face = world.CreateObject("Face", &o->GetTransform());
        auto* sprite = face->AddComponent<UiSprite>();
        sprite->atlas = atlas;
        auto* tab = o->AddComponent<UITabButton>();
        tab->normalSprite = "button";
        tab->pressedSprite = "buttonDark";
        tabs.push_back(tab);
    }
    // The groups are gathered when the tabs wake, so wake them once all exist.
    for (UITabButton* tab : tabs)
    {
        tab->Awake();
        tab->OnEnable();
    }
    auto sprite = [&](int i) { return tabs[size_t(i)]->target->spriteName; };
    EXPECT_EQ(sprite(0), "button");

    tabs[1]->OnPress(true);
    EXPECT_TRUE(tabs[1]->TabActivated());
    EXPECT_EQ(sprite(1), "buttonDark");
    tabs[2]->OnPress(true);
    tabs[2]->OnPress(false);
    EXPECT_FALSE(tabs[1]->TabActivated());
    EXPECT_EQ(sprite(1), "button");
    EXPECT_TRUE(tabs[2]->TabActivated());
    EXPECT_EQ(sprite(2), "buttonDark");

    // A disabled tab ignores presses.
    tabs[0]->SetEnabled(false);
    tabs[0]->OnPress(true);
    EXPECT_FALSE(tabs[0]->TabActivated());
    EXPECT_TRUE(tabs[2]->TabActivated());
}

} // namespace
} // namespace qg::test
