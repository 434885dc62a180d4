#include "core/helpers/custom_time.h"
#include "engine/ui/widgets/ui_label.h"
#include "engine/ui/tweens/ui_tweens.h"
#include "tests/ui/ui_test_fixture.h"
#include "ui/display/notification_manager.h"

namespace qg::test
{
namespace
{

// The box as the level scene holds it: a home under the top edge, the box
// with its background and two labels, off until its first message.
class NotificationTest : public ScreenFixture
{
protected:
    NotificationTest()
    {
        GameObject* home = Add("Notification", {0, 100, 0});
        GameObject* boxObject = Add("Box", Vec3(0.0f), Vec3(1.0f), home);
        GameObject* bg = Add("Background", {0, 0, 1}, {300, 54, 1}, boxObject);
        auto* sprite = bg->AddComponent<UiSprite>();
        sprite->atlas = atlas;
        sprite->spriteName = "button";
        headline = Add("Headline", {0, 9, 0}, {18, 18, 1}, boxObject)->AddComponent<UiLabel>();
        message = Add("Message", {0, -12, 0}, {13, 13, 1}, boxObject)->AddComponent<UiLabel>();
        box = boxObject->AddComponent<NotificationManager>();
        box->headline.Reset(headline);
        box->message.Reset(message);
        box->background.Reset(sprite);
        box->OnFinishFadeOut.Add([this] { ++finished; });
        Frame();
    }
    // Game seconds at the game's frame rate (and as much real time).
    void Run(float seconds)
    {
        for (int i = 0; i < int(seconds * 30.0f + 0.5f); ++i)
            Frame();
    }
    bool On() const { return box->GetGameObject()->ActiveSelf(); }
    float Y() const { return box->GetTransform()->LocalPosition().y; }

    NotificationManager* box = nullptr;
    UiLabel* headline = nullptr;
    UiLabel* message = nullptr;
    int finished = 0;
};

TEST_F(NotificationTest, FadesInWaitsFourGameSecondsAndFadesOut)
{
    EXPECT_FALSE(On()) << "off until the first message";
    EXPECT_EQ(NotificationManager::Instance(), box);
    box->ShowMessage("Quest complete", "");
    EXPECT_TRUE(On());
    EXPECT_TRUE(box->MessageVisible());
    EXPECT_FLOAT_EQ(Y(), 50.0f) << "slides in from 50 units above its home";
    Run(0.4f);
    EXPECT_FLOAT_EQ(Y(), 0.0f);
    Run(3.4f);
    EXPECT_TRUE(box->MessageVisible());
    Run(0.4f);
    EXPECT_FALSE(box->MessageVisible()) << "false from the first frame of the fade-out";
    EXPECT_TRUE(On());
    Run(0.9f);
    EXPECT_FALSE(On());
    EXPECT_EQ(finished, 1);
}

TEST_F(NotificationTest, ANewMessageReplacesTheShownOneAndWaitsAgain)
{
    box->ShowMessage("First", "");
    Run(0.9f);
    box->ShowMessage("Second", "line");
    EXPECT_EQ(headline->Text(), "Second");
    EXPECT_EQ(message->Text(), "line");
    EXPECT_FLOAT_EQ(Y(), 50.0f) << "slides in again";
    Run(3.8f);
    EXPECT_TRUE(box->MessageVisible()) << "four seconds after the second, not the first";
    Run(0.4f);
    EXPECT_FALSE(box->MessageVisible());

    // A message during the fade-out cuts it off: its finish never comes.
    box->ShowMessage("Third", "");
    EXPECT_TRUE(box->MessageVisible());
    Run(1.0f);
    EXPECT_TRUE(On());
    EXPECT_EQ(finished, 0);
}

TEST_F(NotificationTest, ASingleLineSitsInTheMiddle)
{
    struct Case
    {
        const char* headline;
        const char* message;
        Vec3 headlineAt, messageAt;
    };
    for (const Case& c :
         {Case{"Level up!", "", Vec3(0.0f), {0, -12, 0}}, Case{"", "only", {0, 9, 0}, Vec3(0.0f)},
          Case{"Shrine", "found", {0, 9, 0}, {0, -12, 0}}})
    {
        box->ShowMessage(c.headline, c.message);
        EXPECT_EQ(headline->GetTransform()->LocalPosition(), c.headlineAt) << c.headline << "|" << c.message;
        EXPECT_EQ(message->GetTransform()->LocalPosition(), c.messageAt) << c.headline << "|" << c.message;
    }
}

TEST_F(NotificationTest, TheWaitRunsOnGameTime)
{
    box->ShowMessage("Boss is vulnerable", "");
    Time::SetTimeScale(0.0f);
    Run(10.0f);
    EXPECT_TRUE(box->MessageVisible()) << "stands still while paused";
    Time::SetTimeScale(0.25f);
    Run(12.0f);
    EXPECT_TRUE(box->MessageVisible()) << "four-fold under the slow motion";
    Run(4.5f);
    EXPECT_FALSE(box->MessageVisible());
}

// The display hides the box for a pause: the wait is cut, and on showing
// it starts again in full; it is not left running while the box is off.
TEST_F(NotificationTest, HidingCutsTheWaitAndShowingStartsItAfresh)
{
    box->ShowMessage("Key found", "");
    Run(3.0f);
    box->Hide();
    EXPECT_FALSE(On());
    Run(6.0f);
    EXPECT_TRUE(box->MessageVisible()) << "no wait ran while the box was off";
    box->Show();
    EXPECT_TRUE(On());
    Run(3.8f);
    EXPECT_TRUE(box->MessageVisible()) << "a full four seconds more";
    Run(0.4f);
    EXPECT_FALSE(box->MessageVisible());

    // Hidden during the fade-out: it stays off, without a finished fade.
    box->Hide();
    box->Show();
    EXPECT_FALSE(On());
    Run(2.0f);
    EXPECT_EQ(finished, 0);
}

TEST_F(NotificationTest, AWaitStartedWhileOffBeginsWhenSwitchedOn)
{
    box->ShowMessage("Cage opened", "");
    box->Hide();
    EXPECT_TRUE(box->TimeOutRunning());
    Run(5.0f);
    box->Show();
    Run(3.9f);
    EXPECT_TRUE(box->MessageVisible());
    Run(0.3f);
    EXPECT_FALSE(box->MessageVisible());
    EXPECT_FALSE(box->TimeOutRunning());
}

} // namespace
} // namespace qg::test
