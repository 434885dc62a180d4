#include "core/screens/fading_sequence.h"
#include "engine/render/components/screen_overlay.h"
#include "engine/ui/base/ui_atlas.h"
#include "engine/ui/base/ui_picture.h"
#include "engine/ui/widgets/ui_label.h"
#include "engine/ui/widgets/ui_sprite.h"
#include "levels/story/credits_screen.h"
#include "tests/support/booted_game.h"
#include "ui/main_menu.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace qg
{
namespace
{

// The credits of the booted game, opened with the main menu's button.
class CreditsScreenTest : public test::BootedGame
{
protected:
    void open()
    {
        Boot();
        Find<MainMenu>()->ClickedCredits();
        RunUntilScene("Credits");
        screen = Ref<CreditsScreen>(Find<CreditsScreen>());
        ASSERT_NE(screen.Get(), nullptr);
    }
    std::string headline() const { return screen->labelHeadline->Text(); }
    Vec3 containerPosition() const { return screen->labelContainer->GetTransform().LocalPosition(); }
    Vec3 containerScale() const { return screen->labelContainer->GetTransform().LocalScale(); }
    // Steps until the headline changes or the screen has gone; the frames stepped.
    int framesUntilNextPage(int limit = 400)
    {
        std::string shown = headline();
        for (int i = 1; i <= limit; ++i)
        {
            Frames(1);
            if (!screen || headline() != shown)
                return i;
        }
        return limit;
    }

    Ref<CreditsScreen> screen;
};

TEST_F(CreditsScreenTest, PagesStayByTheirNamesAndTheLastLeadsBackToTheMainMenu)
{
    open();
    const std::vector<CreditsScreen::CreditEntry> pages = screen->credits;
    ASSERT_GE(pages.size(), 3u);
    ASSERT_EQ(pages.front().type, "game");
    for (size_t i = 0; i + 1 < pages.size(); ++i)
    {
        SCOPED_TRACE(pages[i].type);
        // A page stays waitTime in all, one second less for each name below four.
        float seconds = float(screen->waitTime) - float(std::max(0, 4 - int(pages[i].names.size())));
        EXPECT_NEAR(framesUntilNextPage() / 30.0f, seconds, 0.1f);
    }
    EXPECT_EQ(screen->currentCreditsIndex, int(pages.size()));
    // The last page leaves out the fade-out; then 2 s of black and the main menu.
    float lastStay = screen->StayTime(pages.back());
    int frames = 0;
    while (screen->skipEnabled && frames < 400)
    {
        Frames(1);
        ++frames;
    }
    EXPECT_NEAR(frames / 30.0f, lastStay, 0.1f);
    RunUntilScene("MainMenu", 90);
    EXPECT_EQ(Main::ScreenManager().LastScreen(), S::Credits);
}

TEST_F(CreditsScreenTest, EachCategoryPlacesThePageAndItsIllustration)
{
    open();
    struct Case
    {
        const char* type;
        const char* sprite; // "" for the illustration hidden
        float x;
    };
    const Case cases[] = {
        {"game", "game", 0},         {"programming", "shaman", -185},      {"art", "satyr", 130},
        {"interface", "oger", -200}, {"illustration", "dragonqueen", 150}, {"sound", "rune", -166},
        {"thanks", "", 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.type);
        const CreditsScreen::CreditEntry& page = screen->credits[size_t(screen->currentCreditsIndex - 1)];
        ASSERT_EQ(page.type, c.type);
        UiSprite* illustration = screen->backgroundIllu.Get();
        EXPECT_EQ(illustration->GetGameObject()->ActiveSelf(), *c.sprite != '\0');
        if (*c.sprite)
        {
            EXPECT_EQ(illustration->spriteName, c.sprite);
        }
        EXPECT_FLOAT_EQ(containerPosition().x, c.x);
        if (page.type == "game")
        {
            // Headline and names in the headline label, the names in black.
            EXPECT_EQ(headline(), "QUELLGRIM\n[f3e6c8]" + page.names.front());
            EXPECT_EQ(screen->labelNames->Text(), "");
            EXPECT_FLOAT_EQ(containerPosition().y, -320.0f);
            EXPECT_FLOAT_EQ(containerScale().x, 1.0f);
        }
        else
        {
            EXPECT_EQ(screen->labelNames->Text().find(page.names.front()), 0u);
            float t = std::min(1.0f, float(page.names.size() - 1) / 5.0f);
            EXPECT_NEAR(containerPosition().y, -135.0f + 152.0f * t, 1e-3f);
            EXPECT_FLOAT_EQ(containerScale().x, 0.9f);
        }
        screen->ClickedSkip();
        Frames(1);
    }
}

// The pages' pictures have textures of their own: every one is painted as
// the credits scene loads, so that none waits for its page, and let go after.
TEST_F(CreditsScreenTest, ThePagesPicturesArePaintedAsTheCreditsOpenAndLetGoAfter)
{
    open();
    std::shared_ptr<UiAtlas> atlas = screen->backgroundIllu->atlas;
    ASSERT_TRUE(atlas);
    std::vector<std::shared_ptr<UiPicture>> pictures;
    for (const char* name : {"game", "shaman", "satyr", "oger", "dragonqueen", "rune"})
    {
        const UiSpriteData* d = atlas->GetSprite(name);
        ASSERT_TRUE(d && d->picture) << name;
        EXPECT_TRUE(d->picture->Painted()) << name;
        pictures.push_back(d->picture);
    }
    while (screen && screen->currentCreditsIndex < int(screen->credits.size()))
    {
        screen->ClickedSkip();
        Frames(1);
    }
    screen->ClickedSkip();
    RunUntilScene("MainMenu", 90);
    Frames(2);
    ScreenOverlay::Take(); // the frames' quads, as a renderer takes them
    for (const std::shared_ptr<UiPicture>& picture : pictures)
        EXPECT_FALSE(picture->Painted()) << picture->Name();
}

TEST_F(CreditsScreenTest, ASkipShowsTheNextPageFadingInFromHidden)
{
    open();
    Frames(60);
    ASSERT_FLOAT_EQ(screen->fadeVal, 1.0f);
    screen->ClickedSkip();
    EXPECT_EQ(headline(), "PROGRAMMING");
    EXPECT_FLOAT_EQ(screen->overlay->Alpha(), 1.0f);
    Frames(15);
    EXPECT_NEAR(screen->fadeVal, 0.5f, 0.05f);
    EXPECT_NEAR(screen->overlay->Alpha(), 0.5f, 0.05f);
    // The skipped page's cycle starts over: a full stay before the next page.
    int frames = 15 + framesUntilNextPage();
    EXPECT_NEAR(frames / 30.0f, float(screen->waitTime) - 3.0f, 0.1f);
}

// Skipping during the last page ends the credits at once; later skips, and
// the last page's own wait, change nothing: one way back.
TEST_F(CreditsScreenTest, SkippingPastTheLastPageLeavesOnce)
{
    open();
    while (screen->currentCreditsIndex < int(screen->credits.size()))
    {
        screen->ClickedSkip();
        Frames(1);
    }
    ASSERT_TRUE(screen->skipEnabled);
    std::string last = headline();
    screen->ClickedSkip();
    EXPECT_FALSE(screen->skipEnabled);
    EXPECT_EQ(headline(), last);
    Frames(3);
    EXPECT_GT(Find<FadingSequence>()->targetValue, 0.5f) << "the black fade has begun";
    for (int i = 0; i < 10; ++i)
    {
        screen->ClickedSkip();
        screen->UpdateCredits();
        Frames(3);
    }
    RunUntilScene("MainMenu", 60);
    EXPECT_EQ(Main::ScreenManager().LastScreen(), S::Credits) << "the screen changed more than once";
}

TEST_F(CreditsScreenTest, NoPagesReturnToTheMainMenuAfterTheFade)
{
    open();
    screen->credits.clear();
    screen->currentCreditsIndex = 0;
    screen->skipEnabled = true;
    screen->UpdateCredits();
    EXPECT_FALSE(screen->skipEnabled);
    Frames(55);
    EXPECT_EQ(Main::ScreenManager().CurrentScreen(), S::Credits);
    RunUntilScene("MainMenu", 30);
}

} // namespace
} // namespace qg
