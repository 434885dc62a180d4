/*
 * Fills the scrolled level list, moves it between sections and starts the chosen level. Start
 * records the panel's resting height and wires the buttons; Init then picks the level to
 * preselect, has initTexts fill the labels and the focus list, has limitScrolling work out how far
 * the player may go, and starts the first scroll. After that, level clicks lead to LoadLevel,
 * while act buttons, arrows and focus changes lead to ScrollToAct. Scroll positions are measured
 * from panelStartY, so it must be set before the panel first moves.
 */
#include "progression/levelmenu/level_menu.h"

#include "core/context/scope.h"
#include "core/data/props.h"
#include "core/data/xpath_helper.h"
#include "core/records/player_stats.h"
#include "core/sound/sound_manager.h"
#include "core/state/screen_flow.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/ui/base/ui_box_collider.h"
#include "engine/ui/base/ui_panel.h"
#include "engine/ui/widgets/ui_draggable_panel.h"
#include "engine/ui/widgets/ui_label.h"
#include "engine/ui/widgets/ui_spring_panel.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/levelmenu/level_bonus_button.h"
#include "progression/levelmenu/level_button.h"
#include "progression/levelmenu/level_menu_act_button.h"
#include "ui/back_action.h"
#include "ui/button_handler.h"
#include "ui/button_manager.h"

namespace qg
{

namespace
{
using Screens = ScreenFlow::Screens;

void labelButton(ButtonHandler* button, const std::string& text)
{
    if (button)
        if (UiLabel* label = button->GetGameObject()->GetComponentInChildren<UiLabel>(true))
            label->SetText(text);
}
} // namespace

// Flag and collider are opposites: the collider is on while the menu is off. The flag is kept even
// with no collider, since Update tests it before acting on the back key.
void LevelMenu::SetUIEnabled(bool value)
{
    uiEnabled = value;
    if (UiBoxCollider* blocker = disableCollider.Get())
        blocker->SetEnabled(!value);
}

void LevelMenu::Start()
{
    if (disableCollider)
        disableCollider->SetEnabled(!uiEnabled);
    // Taken before Init, because limitScrolling and the scrolling code subtract this height. Read
    // after a scroll, it would carry that scroll as an error into later positions.
    if (draggablePanel)
        panelStartY = draggablePanel->GetTransform()->LocalPosition().y;
    // The place in actButtons is the act number, so the order of that list decides where a button
    // scrolls to.
    for (size_t i = 0; i < actButtons.size(); ++i)
        if (LevelMenuActButton* act = actButtons[i].Get())
        {
            act->Init(int(i));
            act->OnActSelect = [this](int index) { ClickedAct(index); };
        }
    if (exitButton)
        exitButton->OnClickEvent = [this] { ClickedExit(); };
    if (naviUp)
        naviUp->OnClickEvent = [this] { ClickedUp(); };
    if (naviDown)
        naviDown->OnClickEvent = [this] { ClickedDown(); };
    if (XpathHelper* xpath = ScopeOf(*this).Get<XpathHelper>())
        labelButton(exitButton.Get(), Props::LABEL_Back(*xpath));
    Init();
    const Context& scope = ScopeOf(*this);
    SoundManager* sounds = scope.Get<SoundManager>();
    AchievementManager* achievements = scope.Get<AchievementManager>();
    const PlayerStats* stats = scope.Get<PlayerStats>();
    if (sounds && achievements && stats)
    {
        sounds->PlayMenuMusic();
        achievements->PlusMode(stats->prestige);
    }
}

void LevelMenu::Init()
{
    const Context& scope = ScopeOf(*this);
    PlayerStats* records = scope.Get<PlayerStats>();
    const ScreenFlow* screens = scope.Get<ScreenFlow>();
    if (!records || !screens)
        return;
    PlayerStats& stats = *records;
    int unlockedAct = Props::LEVEL_GetActByLevel(stats.unlockedLevel);
    // Holds when the furthest level lies in an act whose unlocking isn't recorded yet.
    // LevelMenuLocked tests the same two flags before it starts its sequence, so the two
    // conditions must agree, or nothing would turn the menu on again.
    if (stats.ActEnabled(unlockedAct) && !stats.ActUnlocked(unlockedAct))
    {
        // The act's lock sequence enables the menu again.
        SetUIEnabled(false);
        preselectedLevel = stats.unlockedLevel;
    }
    else
    {
        int selected = screens->SelectedLevel();
        // A selected level of 0 counts as no choice: with 0 selected and 6 unlocked, 6 is
        // preselected.
        preselectedLevel = selected != 0 ? selected : stats.unlockedLevel;
    }

    std::vector<Ref<ButtonHandler>> focusList;
    initTexts(focusList);
    limitScrolling();

    if (ButtonManager* focus = GetGameObject()->GetComponentInChildren<ButtonManager>(true))
    {
        focus->buttonCol2 = focusList;
        focus->BuildButtonList();
        // Level entries stand in id order with the bonus buttons last, so a level id serves as an
        // index as long as the levels before it all have buttons. An id outside the list, negative
        // ones included, falls back to the first entry.
        size_t entry = preselectedLevel >= 0 && size_t(preselectedLevel) < focusList.size()
                           ? size_t(preselectedLevel)
                           : 0;
        if (!focusList.empty())
            focus->currentButton = focusList[entry];
        focus->SetFocus(false);
    }
    StartRoutine(ScrollInit());
}

void LevelMenu::initTexts(std::vector<Ref<ButtonHandler>>& focusList)
{
    const Context& scope = ScopeOf(*this);
    XpathHelper* texts = scope.Get<XpathHelper>();
    PlayerStats* records = scope.Get<PlayerStats>();
    if (!texts || !records)
        return;
    XpathHelper& xpath = *texts;
    PlayerStats& stats = *records;
    std::array<Ref<UiLabel>*, 5> headings{&prologueLabel, &act1Label, &act2Label, &act3Label, &act4Label};
    std::array<std::vector<Ref<LevelButton>>*, 5> sections{&prologueButtons, &act1Buttons, &act2Buttons,
                                                           &act3Buttons, &act4Buttons};
    // Runs on across the sections, so ids follow the order of the level nodes in the data: with
    // two nodes in Act0, the first one in Act1 gets id 2.
    int levelId = 0;
    for (size_t s = 0; s < sections.size(); ++s)
    {
        // GoToNext moves the helper's position, so it is reset before each section's path is
        // looked up.
        xpath.Reset();
        xpath.GoToNext({"leveldescriptions", "Act" + std::to_string(s)});
        if (UiLabel* heading = headings[s]->Get())
            heading->SetText(xpath.GetLang("name"));
        size_t k = 0;
        for (const XpathHelper& level : xpath.SelectChildren("level"))
        {
            // The id is used up before either skip, so a level without a button doesn't shift the
            // ids of the levels after it.
            int id = levelId++;
            if (k >= sections[s]->size())
                continue;
            LevelButton* entry = (*sections[s])[k++].Get();
            if (!entry)
                continue;
            std::string name = level.GetLang("name");
            if (s == 0 || level.Has("description"))
                entry->Init(id, name, level.GetLang("description"));
            else
                entry->Init(id, name);
            entry->OnSelectLevel = [this](int selected) { ClickedLevel(selected); };
            entry->OnFocusLevel = [this](int focused) { FocusLevel(focused); };
            focusList.emplace_back(entry->Button());
        }
    }

    xpath.Reset();
    xpath.GoToNext({"leveldescriptions", "Bonus"});
    if (UiLabel* heading = bonusLabel.Get())
        heading->SetText(xpath.GetLang("name"));
    // Stricter than the test for act 3, which passes above 10. At levels 11 to 13 the bonus
    // section can therefore be scrolled to while its buttons are still disabled.
    bool bonusOpen = stats.unlockedLevel > 13;
    auto bonus = [&](Ref<ButtonHandler>& button, const char* node, std::function<void()> click)
    {
        ButtonHandler* b = button.Get();
        if (!b)
            return;
        if (LevelBonusButton* texts = b->GetGameObject()->GetComponent<LevelBonusButton>())
        {
            if (texts->nameLabel)
                texts->nameLabel->SetText(xpath.GetLang(std::string(node) + "/name"));
            if (std::string_view(node) == "PlusMode" && texts->descriptionLabel)
                texts->descriptionLabel->SetText(xpath.GetLang("PlusMode/description", stats.prestige + 1));
        }
        b->OnClickEvent = std::move(click);
        // Emptied first, because Init is public and a second run would otherwise add another
        // scroll handler to the same button.
        b->OnFocus.Clear();
        b->OnFocus.Add([this] { FocusBonus(); });
        b->SetEnable(bonusOpen, true);
        focusList.push_back(button);
    };
    bonus(randomButton, "Random", [this] { ClickedRandomGame(); });
    bonus(plusmodeButton, "PlusMode", [this] { ClickedNewGamePlus(); });
}

// Walks the acts until one is out of reach, leaving actUnlockedIndex at the last section that may
// be shown. With unlockedLevel 5, acts 0 and 1 pass and act 2 fails, so the index ends at 2 and
// reach is 720 + 60 = 780. If all pass, the index becomes 5 and no bottom limit is set; the same
// happens without PlayerStats.
void LevelMenu::limitScrolling()
{
    UiDraggablePanel* panel = draggablePanel.Get();
    const PlayerStats* stats = ScopeOf(*this).Get<PlayerStats>();
    for (int a = 0; a <= ACT_COUNT; ++a)
    {
        if (stats && !LevelMenuActButton::IsUnlocked(a, *stats))
        {
            // The content may be dragged no further than a little past the
            // first section out of reach.
            if (panel && panel->Panel())
            {
                Vec2 lo, hi;
                panel->ContentBounds(lo, hi);
                // Takes the current scroll out of the content's bounds, so the limit comes out the
                // same wherever the panel stands.
                float moved = panel->GetTransform()->LocalPosition().y - panelStartY;
                float clipBottom = panel->Panel()->InnerClipMin().y;
                float reach = float(actYPos[size_t(a + 1)]) + 60.0f;
                // The bracket is the distance the list must travel to show its end, and the offset
                // is reach minus that distance. A reach of 780 and a travel of 1300 give -520.
                panel->restrictBottomOffset.y = reach - (clipBottom - (lo.y - moved));
            }
            return;
        }
        actUnlockedIndex = a + 1;
    }
}

Routine LevelMenu::ScrollInit()
{
    co_await WaitForSeconds{0.3f};
    ScrollToAct(Props::LEVEL_GetActByLevel(preselectedLevel), 30.0f);
}

// A request past either end gives a point 200 beyond the last section allowed and asks for a
// spring back. With actUnlockedIndex 2, act 1 gives 470, act 2 gives 470 + 200 = 670, and act -2
// gives -13 - 200 = -213. The test against actUnlockedIndex also keeps the final index inside
// actYPos.
float LevelMenu::ScrollTarget(int actIndex, bool& springsBack) const
{
    springsBack = true;
    if (actIndex < -1)
        return float(actYPos[0] - 200);
    if (actUnlockedIndex < actIndex + 1)
        return float(actYPos[size_t(actUnlockedIndex)] + 200);
    springsBack = false;
    return float(actYPos[size_t(actIndex + 1)]);
}

void LevelMenu::ScrollToAct(int actIndex, float speed, bool)
{
    // Sounds only when the act changes. currentActIndex starts at -1, so a first scroll to act -1
    // is silent.
    if (SoundManager* sounds = ScopeOf(*this).Get<SoundManager>(); sounds && actIndex != currentActIndex)
        sounds->PlayClip(SoundEffectClip::GUI_SCROLL, 0.8f);
    currentActIndex = actIndex;
    bool springsBack = false;
    float y = ScrollTarget(actIndex, springsBack);
    scrollTo(y, speed);
    if (springsBack)
        StartRoutine(SpringBack());
}

void LevelMenu::scrollTo(float y, float strength)
{
    UiDraggablePanel* panel = draggablePanel.Get();
    if (!panel)
        return;
    // Speed left over from a drag would otherwise work against the spring.
    panel->currentMomentum = Vec3(0.0f);
    UiSpringPanel::Begin(*panel->GetGameObject(),
                         Vec3(0.0f, panelStartY + y + panel->restrictTopOffset.y, 0.0f), strength);
}

Routine LevelMenu::SpringBack()
{
    co_await WaitForRealSeconds{0.3f};
    // The end is told from the position after the wait, not from the act asked for. At 600 with
    // actUnlockedIndex 2 the panel returns to 470; at or below -13 it returns to -13.
    float y = ScrollPosition();
    float target = y <= float(actYPos[0]) ? float(actYPos[0]) : float(actYPos[size_t(actUnlockedIndex)]);
    scrollTo(target, 13.0f);
}

float LevelMenu::ScrollPosition() const
{
    UiDraggablePanel* panel = draggablePanel.Get();
    return panel ? panel->GetTransform()->LocalPosition().y - panelStartY : 0.0f;
}

// Gives the section index, which is one more than the act number. ClickedDown therefore passes it
// on as the next act, and ClickedUp subtracts 2 for the previous one: at 470 the result is 2, so
// down goes to act 2 at 720 and up to act 0 at 220. The allowance of 5 lets a panel resting
// slightly past a section still count as being there.
int LevelMenu::GetCurAct() const
{
    float y = ScrollPosition();
    for (int i = 0; i < SECTION_COUNT; ++i)
        if (y - 5.0f <= float(actYPos[size_t(i)]))
            return i;
    return -2;
}

void LevelMenu::Update()
{
    if (uiEnabled && BackPressed(Input::Global()))
        ClickedExit();
}

void LevelMenu::ClickedExit()
{
    if (ScreenFlow* screens = ScopeOf(*this).Get<ScreenFlow>())
        screens->ChangeScreen(Screens::MainMenu);
}

void LevelMenu::ClickedAct(int actIndex)
{
    ScrollToAct(actIndex, 13.0f);
}

void LevelMenu::ClickedUp()
{
    ScrollToAct(GetCurAct() - 2, 13.0f);
}

void LevelMenu::ClickedDown()
{
    ScrollToAct(GetCurAct(), 13.0f);
}

void LevelMenu::FocusLevel(int levelId)
{
    ScrollToAct(Props::LEVEL_GetActByLevel(levelId), 10.0f);
}

void LevelMenu::FocusBonus()
{
    // Act 4 maps to the last entry of actYPos, the bonus section.
    ScrollToAct(4, 13.0f);
}

void LevelMenu::ClickedLevel(int levelId)
{
    LoadLevel(levelId);
}

void LevelMenu::ClickedRandomGame()
{
    LoadLevel(Props::LEVEL_RANDOM);
}

void LevelMenu::LoadLevel(int levelId)
{
    const Context& scope = ScopeOf(*this);
    SoundManager* sounds = scope.Get<SoundManager>();
    ScreenFlow* flow = scope.Get<ScreenFlow>();
    if (!sounds || !flow)
        return;
    sounds->StopAll(1.0f);
    ScreenFlow& screens = *flow;
    // Stored before the screen changes. Init reads it back to preselect this level when the menu
    // is next opened.
    screens.SetSelectedLevel(levelId);
    screens.ChangeScreen(levelId == Props::LEVEL_TUTORIAL || levelId == Props::LEVEL_LEGEND ? Screens::Story
                                                                                            : Screens::Game);
}

void LevelMenu::ClickedNewGamePlus()
{
    SetUIEnabled(false);
    const Context& scope = ScopeOf(*this);
    PlayerStats* stats = scope.Get<PlayerStats>();
    ScreenFlow* screens = scope.Get<ScreenFlow>();
    if (!stats || !screens)
        return;
    stats->GamePlus();
    // Zero makes Init fall back to the unlocked level once the screen has reloaded.
    screens->SetSelectedLevel(0);
    screens->ReloadScreen();
}

// A Ref added to the class needs a line here too, or it keeps naming the object it held before the
// mapping.
void LevelMenu::RemapReferences(const ObjectMap& map)
{
    for (auto& b : actButtons)
        map.Remap(b);
    map.Remap(exitButton);
    map.Remap(naviUp);
    map.Remap(naviDown);
    map.Remap(draggablePanel);
    for (Ref<UiLabel>* label : {&prologueLabel, &act1Label, &act2Label, &act3Label, &act4Label, &bonusLabel})
        map.Remap(*label);
    for (auto* list : {&prologueButtons, &act1Buttons, &act2Buttons, &act3Buttons, &act4Buttons})
        for (auto& b : *list)
            map.Remap(b);
    map.Remap(randomButton);
    map.Remap(plusmodeButton);
    map.Remap(disableCollider);
}

} // namespace qg
