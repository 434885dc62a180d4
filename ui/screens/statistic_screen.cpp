/*
 * Fills the after-level screen from the last level's statistic and plays it back as a chain. Start
 * copies the statistic, UpdateElements sets texts, marks and rows, and ShowElements starts Wait,
 * which shows the victory thumb and the notice and then calls ShowNext. From there a finished row
 * triggers the following one through OnFinished, with currentShowingResult as the position in the
 * chain. A press on one of the buttons calls ClickedSkip, which moves that position to the end and
 * shows the rows at once. The continue and shop clicks hand over to ScreenFlow.
 */
#include "ui/screens/statistic_screen.h"

#include "core/context/scope.h"
#include "core/data/props.h"
#include "core/data/xpath_helper.h"
#include "core/records/player_stats.h"
#include "core/records/statistic.h"
#include "core/state/screen_flow.h"
#include "engine/scene/game_object.h"
#include "engine/ui/widgets/ui_label.h"
#include "engine/ui/widgets/ui_sprite.h"
#include "ui/button_handler.h"
#include "ui/counted_text.h"
#include "ui/display/notification_manager.h"
#include "ui/exclamation.h"
#include "ui/forge_news.h"
#include "ui/screens/statistic_result.h"

namespace qg
{

namespace
{
using Screens = ScreenFlow::Screens;

const Color GREY(0.5f, 0.5f, 0.5f, 1.0f);

void setShown(Component* c, bool shown)
{
    if (c)
        c->GetGameObject()->SetActive(shown);
}

void setLabel(ButtonHandler* button, const std::string& text)
{
    if (button)
        if (UiLabel* label = button->GetGameObject()->GetComponentInChildren<UiLabel>(true))
            label->SetText(text);
}

// Positions the reader at the screen's texts.
void goToTexts(XpathHelper& xpath)
{
    // Starting from the root makes the result independent of where the shared reader stood before.
    // After this, short keys such as Victory are enough for GetLang.
    xpath.Reset();
    xpath.GoToNext({"menu"});
    xpath.GoToNext({"statistic"});
}

// Rune fragments a level needs; levels past the table (new game plus, the
// random level) need none.
int runesNeeded(int level)
{
    // Returning 0 here makes the missing count in LevelUnlockedNotification zero or less for a
    // player with no negative fragment count, so the level's name is announced instead of a rune
    // lock.
    if (level < 0 || size_t(level) >= Props::LEVELRUNES_NEEDED.size())
        return 0;
    return Props::LEVELRUNES_NEEDED[size_t(level)];
}
} // namespace

// Prepares the data before anything is revealed. UpdateElements must run ahead of ShowElements
// because initialising a row deactivates it, and the reverse order would hide rows already shown.
void StatisticScreen::Start()
{
    for (ButtonHandler* b : {shopButton.Get(), continueButton.Get(), skipButton.Get()})
        if (b)
            skipHandlers.push_back(b->OnPressEvent.Add([this] { ClickedSkip(); }));
    setClickActions();
    const Context& scope = ScopeOf(*this);
    // Without a Statistic in the scope, stats keeps its default values, and UpdateElements returns
    // early for the same reason.
    if (Statistic* totals = scope.Get<Statistic>())
        stats = totals->LastLevelStatistic();
    if (ForgeNews* news = scope.Get<ForgeNews>(); shopButton && news)
        if (Exclamation* marker = shopButton->GetGameObject()->GetComponent<Exclamation>())
            marker->Init(news->Sources());
    UpdateElements();
    ShowElements(true);
}

// The actions are assigned, not added, so calling this again from ShowElements replaces them and a
// click still acts once.
void StatisticScreen::setClickActions()
{
    if (shopButton)
        shopButton->OnClickEvent = [this] { ClickedShop(); };
    if (continueButton)
        continueButton->OnClickEvent = [this] { ClickedContinue(); };
}

// Decides between three marks and a single slot with a number. For a level whose LEVELWINS entry
// is 3, two wins give marks, and so does the third win itself; a defeat after three wins, or a
// fourth win, gives the number.
bool StatisticScreen::UsesThreeMarks(int levelId, int wins, bool lost)
{
    // The range tests stand before the table lookup in the condition, so an id outside LEVELWINS
    // is never used as an index.
    if (levelId == Props::LEVEL_RANDOM || levelId < 0 || size_t(levelId) >= Props::LEVELWINS.size() ||
        Props::LEVELWINS[size_t(levelId)] != 3)
        return false;
    return wins < 3 || (wins == 3 && !lost);
}

// Writes the screen's contents without starting any animation. It needs the texts, the player
// records and the totals, and changes nothing when one of them is absent.
void StatisticScreen::UpdateElements()
{
    const Context& scope = ScopeOf(*this);
    XpathHelper* texts = scope.Get<XpathHelper>();
    PlayerStats* records = scope.Get<PlayerStats>();
    const Statistic* totals = scope.Get<Statistic>();
    if (!texts || !records || !totals)
        return;
    XpathHelper& xpath = *texts;
    PlayerStats& player = *records;
    int level = stats.levelId;
    // A level without an entry in winsPerLevel counts as zero wins.
    int wins =
        level >= 0 && size_t(level) < player.winsPerLevel.size() ? player.winsPerLevel[size_t(level)] : 0;
    bool lost = stats.levelLost;
    goToTexts(xpath);

    if (headline)
        headline->SetText(xpath.GetLang(lost ? "Defeat" : "Victory"));

    if (UsesThreeMarks(level, wins, lost))
    {
        // One marker more than the wins is lit, for the slot played next: with one win, markers 0
        // and 1 show but only thumb 0.
        for (int j = 0; j < int(progressMarker.size()); ++j)
            setShown(progressMarker[size_t(j)].Get(), j <= wins);
        for (int j = 0; j < int(victoryThumbs.size()); ++j)
            setShown(victoryThumbs[size_t(j)].Get(), j < wins);
        // Picks the slot this round was about. A victory that brings the count to 2 gives index 1,
        // the thumb just earned; a defeat with one win also gives index 1, the slot still open.
        // Zero wins without a defeat wraps to a huge size_t, which the bounds test below rejects,
        // so victoryThumb keeps the scene's handle.
        size_t current = size_t(lost ? wins : wins - 1);
        if (current < victoryThumbs.size())
            victoryThumb = victoryThumbs[current];
        setShown(victoryNum.Get(), false);
        setShown(roundsLabel.Get(), false);
    }
    else
    {
        // Counting starts at 1 because slot 0 is the one that remains for the single-slot layout.
        for (size_t j = 1; j < progressMarker.size(); ++j)
            setShown(progressMarker[j].Get(), false);
        for (size_t j = 1; j < victoryThumbs.size(); ++j)
            setShown(victoryThumbs[j].Get(), false);
        setShown(victoryNum.Get(), true);
        setShown(roundsLabel.Get(), true);
        if (progressHolder)
            progressHolder->spriteName = "levelprogressSingleSlot";
    }

    if (StatisticResultThumb* thumb = victoryThumb.Get())
    {
        // After a defeat the loop above has just hidden this thumb, so it is switched on again
        // here.
        thumb->GetGameObject()->SetActive(true);
        if (lost && thumb->thumb)
            thumb->thumb->spriteName = "scorethumbDown";
        // Passing true makes Show pop the picture in after a defeat too, where it is the thumb
        // pointing down. Init also turns the picture off until then.
        thumb->Init(true, "");
    }

    if (victoryNum)
        victoryNum->SetText(std::to_string(level == Props::LEVEL_RANDOM ? player.lastStreak : wins));
    if (roundsLabel)
    {
        bool single = wins == 1;
        roundsLabel->SetText(xpath.GetLang(single ? "SingleVictory" : "Victories"));
        // From 10 wins on the number has two digits, so the caption moves 15 units right to make
        // room. The shift is relative to the current position and would add up if this method ran
        // twice.
        if (!single && wins > 9)
        {
            Transform* t = roundsLabel->GetTransform();
            t->SetLocalPosition(t->LocalPosition() + Vec3(15.0f, 0.0f, 0.0f));
        }
    }
    if (lost)
    {
        if (victoryNum)
            victoryNum->color = GREY;
        if (roundsLabel)
            roundsLabel->color = GREY;
        if (headline)
            headline->color = Props::COLOR_RED;
    }

    setLabel(shopButton.Get(), xpath.GetLang("ShopButton"));
    setLabel(continueButton.Get(), xpath.GetLang(lost ? "TryAgain" : "ContinueButton"));

    struct Row
    {
        const char* label;
        std::string value;
        bool thumbs;
        std::vector<Statistic::ScoreResult> medals;
    };
    // The order here is the order of the results list in the scene: row i fills results[i]. The
    // time row shows no thumbs after a defeat, and the money and score rows never have any.
    const Row rows[] = {
        {"GoldEarned", std::to_string(stats.collectedMoney), false, {}},
        {"DefeatedEnemies", std::to_string(stats.killedEnemys) + "/" + std::to_string(stats.totalEnemies),
         true, stats.ScoreDefeatedEnemies()},
        {"HitChain", std::to_string(stats.highestCombo), true, stats.ScoreHitchain()},
        {"Shrine", xpath.GetLang(stats.hiddenShrine ? "ShrineFound" : "ShrineNotFound"), true,
         stats.ScoreShrine()},
        {"Time", stats.TimeMinSec(), !lost, stats.ScoreTime()},
        {"Score", std::to_string(totals->totalScore), false, {}},
    };
    // Stops at the shorter of the two lists, so a scene with four rows shows the first four
    // entries.
    for (size_t i = 0; i < results.size() && i < std::size(rows); ++i)
        if (StatisticResult* row = results[i].Get())
            row->Init(xpath.GetLang(rows[i].label), rows[i].value, rows[i].thumbs, rows[i].medals);
    // Index 3 is the Shrine entry of the table above; moving that entry means changing this index
    // as well.
    if (!stats.hiddenShrine && results.size() > 3 && results[3] && results[3]->valueLabel)
        results[3]->valueLabel->color = Props::COLOR_RED;
}

void StatisticScreen::ShowElements(bool animated)
{
    if (animated)
    {
        // The chain starts over at the first row, and ShowNext advances the position from there.
        currentShowingResult = 0;
        StartRoutine(Wait());
        return;
    }
    setClickActions();
    // Show(false) raises OnFinished at once. For rows that ShowNext has already hooked up this
    // calls ShowNext again, which returns because ClickedSkip has put the position at the end.
    for (Ref<StatisticResult>& row : results)
        if (row)
            row->Show(false);
}

Routine StatisticScreen::Wait()
{
    co_await WaitForSeconds{0.3f};
    if (victoryThumb)
        victoryThumb->Show(true, 0.0f);
    ShowLevelUnlockedNotification();
    ShowNext();
}

// Starts the row at the current position and leaves the rest to its OnFinished event, so no loop
// or timer spans the rows.
void StatisticScreen::ShowNext()
{
    if (currentShowingResult >= int(results.size()))
        return;
    StatisticResult* row = results[size_t(currentShowingResult)].Get();
    // Advanced before the row is shown, so that the call coming back through OnFinished finds the
    // next row and not this one.
    ++currentShowingResult;
    if (!row)
        return;
    row->OnFinished.Add([this] { ShowNext(); });
    row->Show(true);
}

// Chooses the text by priority: a new level first, then a streak reached or lost on the random
// level. It reads its arguments and moves the reader, but shows nothing itself.
std::string StatisticScreen::LevelUnlockedNotification(const Statistic& level, const PlayerStats& player,
                                                       XpathHelper& xpath)
{
    xpath.Reset();
    if (level.unlockedNewLevel)
    {
        std::string text = xpath.GetLang("notifications/levelUnlocked");
        // With 5 fragments needed and 3 held, 2 are missing and the rune lock text is used; with 5
        // or more held, the level's name follows instead.
        int missing = runesNeeded(player.unlockedLevel) - player.runeFragments;
        if (missing <= 0)
            return text + "\n[FFBB00]" + Props::LEVEL_GetLevelName(player.unlockedLevel, xpath, player);
        xpath.Reset();
        return text + "\n[FF0000]" + CountedText(xpath, "menu/levelmenu/RuneLocked", missing);
    }
    // The number passed to the text is one below the target, so a streakTarget of 2 announces 1.
    if (level.levelId == Props::LEVEL_RANDOM && !level.levelLost &&
        (player.lastStreak != player.RandomStreak() || player.streakTarget == 2))
        return xpath.GetLang("notifications/streakReached", player.streakTarget - 1);
    // A defeat with no streak to lose falls through to the empty text, and no message box opens.
    if (level.levelId == Props::LEVEL_RANDOM && level.levelLost && player.lastStreak > 0)
        return xpath.GetLang("notifications/streakLost");
    return "";
}

void StatisticScreen::ShowLevelUnlockedNotification()
{
    const Context& scope = ScopeOf(*this);
    PlayerStats* records = scope.Get<PlayerStats>();
    XpathHelper* xpath = scope.Get<XpathHelper>();
    if (!records || !xpath)
        return;
    std::string text = LevelUnlockedNotification(stats, *records, *xpath);
    if (!text.empty())
        if (NotificationManager* box = NotificationManager::Instance())
            box->ShowMessage(text, "");
}

void StatisticScreen::ClickedSkip()
{
    ButtonHandler* buttons[] = {shopButton.Get(), continueButton.Get(), skipButton.Get()};
    for (size_t i = 0; i < skipHandlers.size() && i < std::size(buttons); ++i)
        if (buttons[i])
            buttons[i]->OnPressEvent.Remove(skipHandlers[i]);
    skipHandlers.clear();
    // Skipping makes sense while rows are still to come. With six rows it works until the fifth
    // has started, when the position is 5; from then on a press changes nothing.
    if (currentShowingResult < int(results.size()) - 1)
    {
        // Set before the rows are shown, as their OnFinished events would otherwise restart the
        // animated chain.
        currentShowingResult = int(results.size());
        StopAllRoutines();
        ShowElements(false);
    }
}

void StatisticScreen::ClickedContinue()
{
    const Context& scope = ScopeOf(*this);
    ScreenFlow* flow = scope.Get<ScreenFlow>();
    const PlayerStats* records = scope.Get<PlayerStats>();
    if (!flow || !records)
        return;
    ScreenFlow& screens = *flow;
    if (stats.levelLost)
    {
        screens.SetSelectedLevel(stats.levelId);
        screens.ChangeScreen(Screens::Game);
        return;
    }
    // After a victory the target is the newest unlocked level. If level 4 was won and 5 is
    // unlocked, the level menu opens with 5 selected; if the level just played is still the
    // newest, the game starts it again directly.
    int next = records->unlockedLevel;
    screens.SetSelectedLevel(next);
    screens.ChangeScreen(next == stats.levelId ? Screens::Game : Screens::LevelMenu);
}

void StatisticScreen::ClickedShop()
{
    if (ScreenFlow* screens = ScopeOf(*this).Get<ScreenFlow>())
        screens->ChangeScreen(Screens::Forge);
}

// A handle member added to the class needs a line here too. victoryThumb is remapped separately
// although it may point to the same object as an entry of victoryThumbs, because it is a handle of
// its own.
void StatisticScreen::RemapReferences(const ObjectMap& map)
{
    map.Remap(shopButton);
    map.Remap(continueButton);
    map.Remap(skipButton);
    map.Remap(headline);
    for (auto& r : results)
        map.Remap(r);
    map.Remap(victoryThumb);
    map.Remap(victoryNum);
    map.Remap(roundsLabel);
    for (auto& t : victoryThumbs)
        map.Remap(t);
    for (auto& m : progressMarker)
        map.Remap(m);
    map.Remap(progressHolder);
}

} // namespace qg
