/*
 * Checks the loading screen alone, built by hand from sprites and labels, and inside a game booted
 * into a level. The first tests call AwakeUnit, showProcess and Setup directly and read the bar's
 * scale, the sprite names and the captions. The last steps a whole world until play begins and
 * follows the background's texture, which has to be painted while the screen shows and released
 * afterwards.
 */
#include "core/data/xpath_helper.h"
#include "core/records/player_stats.h"
#include "core/records/save_game.h"
#include "engine/app/command_line.h"
#include "engine/assets/resource_store.h"
#include "engine/assets/scene_file.h"
#include "engine/platform/data_folder.h"
#include "engine/render/components/screen_overlay.h"
#include "engine/ui/base/ui_atlas.h"
#include "engine/ui/base/ui_picture.h"
#include "engine/ui/widgets/ui_label.h"
#include "engine/ui/widgets/ui_sprite.h"
#include "game/game.h"
#include "game/game_boot.h"
#include "test_paths.h"
#include "ui/loading_screen.h"
#include "ui/ui_test_fixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace qg::test
{
namespace
{

// Reads the whole settings file from the source data folder, in binary mode so that its bytes
// arrive unchanged. A file that cannot be opened yields empty text and no error at this point.
XpathHelper shippedGameData()
{
    std::ifstream in(std::string(QG_SOURCE_DATA) + "/gamesettings.xml", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return XpathHelper::FromText(text.str(), "gamesettings");
}

// The loading screen laid out as the level scene lays it out: a bar 296
// units long, three win marks in a holder, and the labels.
class LoadingScreenTest : public ScreenFixture
{
protected:
    LoadingScreenTest() : stats(save), xpath(shippedGameData())
    {
        GameObject* o = world.CreateObject("LoadingScreen", &root->GetGameObject()->GetTransform());
        screen = o->AddComponent<LoadingScreen>();
        screen->loadingBar.Reset(sprite("Fill", {296, 10, 1}, o));
        screen->background.Reset(sprite("Background", {640, 320, 1}, o));
        screen->progressHolder.Reset(sprite("Holder", {180, 50, 1}, o));
        for (int j = 0; j < 3; ++j)
        {
            marks.push_back(sprite("Mark", {36, 36, 1}, o));
            marks.back()->spriteName = "levelprogressSingleSlot";
            screen->progress.emplace_back(marks.back());
        }
        screen->labelActName.Reset(UiLabel::Add(o->GetTransform(), "", 20));
        screen->labelLevelName.Reset(UiLabel::Add(o->GetTransform(), "", 20));
        screen->labelLevelNum.Reset(UiLabel::Add(o->GetTransform(), "laid out", 20));
        // An atlas apart from the one sprite() assigns, so a test can tell which of the two the
        // background was given.
        screen->levelBonusAtlas = UiAtlas::CreateStandIn("Bonus", {"LevelpreviewBonus"});
    }
    UiSprite* sprite(const char* name, const Vec3& scale, GameObject* parent)
    {
        GameObject* o = world.CreateObject(name, &parent->GetTransform());
        o->GetTransform().SetLocalScale(scale);
        auto* s = o->AddComponent<UiSprite>();
        s->atlas = atlas;
        return s;
    }
    float barLength() const { return screen->loadingBar->GetTransform()->LocalScale().x; }
    bool shown(UiWidget* w) const { return w->GetGameObject()->ActiveSelf(); }

    // Declared before stats, which is constructed from it: members are initialised in declaration
    // order.
    SaveGame save;
    PlayerStats stats;
    XpathHelper xpath;
    LoadingScreen* screen = nullptr;
    std::vector<UiSprite*> marks;
};

// The full length is what the bar was laid out with, here 296, and progress scales it: 0.5 gives
// 148, while 1.4 and -0.3 end at 296 and 0.
TEST_F(LoadingScreenTest, BarFollowsTheClampedProgress)
{
    screen->AwakeUnit();
    EXPECT_EQ(barLength(), 0.0f);
    const std::pair<float, float> cases[] = {
        {0.0f, 0.0f}, {0.5f, 148.0f}, {1.0f, 296.0f}, {1.4f, 296.0f}, {-0.3f, 0.0f}};
    for (auto [progress, length] : cases)
    {
        screen->showProcess(progress, 7);
        EXPECT_FLOAT_EQ(barLength(), length) << progress;
        EXPECT_FLOAT_EQ(screen->loadingBar->GetTransform()->LocalScale().y, 10.0f);
    }
    // A restart wakes the screen again part way: the full length stays.
    screen->showProcess(0.6f, 20);
    // At 0.6 the bar is 177.6 long, and after the first of these calls 0. Taking either as the new
    // full length would make the last check fail, so the laid-out length has to survive both
    // calls.
    screen->AwakeUnit();
    screen->AwakeUnit();
    EXPECT_EQ(barLength(), 0.0f);
    screen->showProcess(1.0f, 21);
    EXPECT_FLOAT_EQ(barLength(), 296.0f);
}

// With one win recorded for level 3, the first mark is filled, the second stays open and the third
// is hidden, as this level needs two.
TEST_F(LoadingScreenTest, WinMarksOfALevelThatNeedsWins)
{
    stats.winsPerLevel[3] = 1;
    screen->Setup(3, xpath, stats);
    EXPECT_EQ(screen->background->spriteName, "loading_desert");
    EXPECT_FALSE(screen->labelActName->Text().empty());
    EXPECT_FALSE(screen->labelLevelName->Text().empty());
    EXPECT_FALSE(shown(screen->labelLevelNum.Get()));
    EXPECT_EQ(marks[0]->spriteName, "loadingscreenProgress");
    EXPECT_TRUE(shown(marks[1]));
    EXPECT_EQ(marks[1]->spriteName, "levelprogressSingleSlot");
    EXPECT_FALSE(shown(marks[2]));
}

TEST_F(LoadingScreenTest, CaptionsOfTutorialBossAndRandomLevels)
{
    struct Case
    {
        int level;
        const char* picture;
        const char* caption;
    };
    const Case cases[] = {{0, "loading_desert", "menu/loadingscreen/Tutorial"},
                          {4, "loading_desert", "menu/loadingscreen/Bosslevel"},
                          {7, "loading_forest", "menu/loadingscreen/Bosslevel"},
                          {10, "loading_stronghold", "menu/loadingscreen/Bosslevel"},
                          {13, "loading_ice", "menu/loadingscreen/Bosslevel"},
                          {15, "LevelpreviewBonus", "menu/loadingscreen/Random"}};
    for (const Case& c : cases)
    {
        screen->Setup(c.level, xpath, stats);
        EXPECT_EQ(screen->background->spriteName, c.picture) << c.level;
        EXPECT_TRUE(shown(screen->labelLevelNum.Get())) << c.level;
        // The expected text is looked up in the same data the screen is given. It has to be
        // non-empty, because two missing texts would compare equal.
        std::string caption = xpath.GetLangRoot(c.caption);
        EXPECT_FALSE(caption.empty()) << c.level;
        EXPECT_EQ(screen->labelLevelNum->Text(), caption) << c.level;
        for (UiSprite* mark : marks)
            EXPECT_FALSE(shown(mark)) << c.level;
        EXPECT_EQ(screen->progressHolder->spriteName, "loadingscreenWinBottomQuest");
    }
    // Depends on level 15 being the last case: its picture comes from the bonus atlas.
    EXPECT_EQ(screen->background->atlas, screen->levelBonusAtlas);
    EXPECT_FALSE(log.Contains(LogLevel::Error, "doesn't exist"));
}

// The level scene's own loading screen, from the level's start until play
// begins. Its picture has a texture of its own: painted as the scene loads,
// before the screen's first frame, held while it shows and let go after.
TEST(LoadingScreenLevel, CoversTheBuildAndLeavesWhenPlayBegins)
{
    const std::pair<int, const char*> cases[] = {{3, "loading_desert"}, {8, "loading_stronghold"}};
    for (const auto& [level, picture] : cases)
    {
        SCOPED_TRACE(level);
        Time::Reset();
        Input::Global().Reset();
        auto dataDir = std::filesystem::temp_directory_path() / "qg_loading_level";
        // Starts from an empty folder, so nothing saved by an earlier run or round can influence
        // the boot.
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        {
            World world;
            // Has to be set before BootGame, which loads the level scene through it.
            world.SetSceneLoader(SceneFileLoader(ResourceStore::Instance()));
            CommandLine options;
            options.headless = true;
            options.dataDir = dataDir.string();
            options.level = level;
            options.seed = 777;
            BootGame(world, options);
            LoadingScreen* screen = world.FindObjectOfType<LoadingScreen>(true);
            ASSERT_NE(screen, nullptr);
            ASSERT_TRUE(screen->background);
            EXPECT_EQ(screen->background->spriteName, picture) << "set up as the scene loads";
            std::shared_ptr<UiAtlas> atlas = screen->background->atlas;
            ASSERT_TRUE(atlas);
            // Exactly one of the four act pictures may be painted. The conversion to std::string
            // makes this a comparison of characters, where two const char pointers would compare
            // addresses.
            for (const char* act : {"loading_desert", "loading_forest", "loading_stronghold", "loading_ice"})
                EXPECT_EQ(atlas->GetSprite(act)->picture->Painted(), act == std::string(picture)) << act;
            float longest = 0.0f;
            bool paintedWhileShown = true;
            // At most 300 frames of a thirtieth of a second, so a boot that never finishes ends
            // after 10 simulated seconds and fails at the assertion below.
            for (int i = 0; i < 300 && !Game::IsRunning(); ++i)
            {
                world.Step(1.0f / 30.0f);
                if (screen->loadingBar)
                    longest = std::max(longest, screen->loadingBar->GetTransform()->LocalScale().x);
                if (screen->GetGameObject()->ActiveSelf())
                    paintedWhileShown = paintedWhileShown && screen->background->Data()->picture->Painted();
            }
            ASSERT_TRUE(Game::IsRunning());
            EXPECT_FALSE(screen->GetGameObject()->ActiveSelf());
            EXPECT_FALSE(screen->labelActName->Text().empty());
            EXPECT_EQ(screen->background->spriteName, picture);
            EXPECT_TRUE(paintedWhileShown);
            // The release is checked after one more frame, once the quads have been taken: until
            // then they may still use the texture.
            world.Step(1.0f / 30.0f);
            ScreenOverlay::Take(); // the frames' quads, as a renderer takes them
            EXPECT_FALSE(screen->background->Data()->picture->Painted());
            // The length is sampled between frames, so the bar need not be caught when full; more
            // than half shows that it moved.
            EXPECT_GT(longest, 0.5f * screen->OriginalLength());
            EXPECT_LE(longest, screen->OriginalLength());
        }
        // The data folder the boot chose must not reach the tests after this one.
        DataFolder::ClearOverride();
        std::filesystem::remove_all(dataDir);
    }
}

} // namespace
} // namespace qg::test
