#pragma once

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/object_map.h"

#include <array>
#include <vector>

namespace qg
{

class ButtonHandler;
class GameObject;
class LevelButton;
class LevelMenuActButton;
class UiBoxCollider;
class UiDraggablePanel;
class UiLabel;

// The level menu screen: one scrolled list of the prologue, the four acts
// and the bonus section, whose entries open by wins and rune fragments.
class LevelMenu : public Component
{
public:
    QG_COMPONENT(LevelMenu)

    static constexpr int ACT_COUNT = 4;
    static constexpr int SECTION_COUNT = 6;

    std::vector<Ref<LevelMenuActButton>> actButtons;
    Ref<ButtonHandler> exitButton;
    Ref<ButtonHandler> naviUp;
    Ref<ButtonHandler> naviDown;
    Ref<UiDraggablePanel> draggablePanel;
    Ref<UiLabel> prologueLabel;
    Ref<UiLabel> act1Label;
    Ref<UiLabel> act2Label;
    Ref<UiLabel> act3Label;
    Ref<UiLabel> act4Label;
    Ref<UiLabel> bonusLabel;
    std::vector<Ref<LevelButton>> prologueButtons;
    std::vector<Ref<LevelButton>> act1Buttons;
    std::vector<Ref<LevelButton>> act2Buttons;
    std::vector<Ref<LevelButton>> act3Buttons;
    std::vector<Ref<LevelButton>> act4Buttons;
    Ref<ButtonHandler> randomButton;
    Ref<ButtonHandler> plusmodeButton;
    Ref<UiBoxCollider> disableCollider;

    // The scroll position of each section; section k belongs to act k - 1.
    std::array<int, SECTION_COUNT> actYPos{-13, 220, 470, 720, 970, 1220};
    int actUnlockedIndex = 0;
    int preselectedLevel = 0;
    int currentActIndex = -1;

    void Start() override;
    void Update() override;

    bool UIEnabled() const { return uiEnabled; }
    void SetUIEnabled(bool value);

    void Init();
    void ClickedExit();
    void ClickedAct(int actIndex);
    void ClickedLevel(int levelId);
    void FocusLevel(int levelId);
    void ClickedRandomGame();
    void ClickedNewGamePlus();
    void FocusBonus();
    void ClickedUp();
    void ClickedDown();
    int GetCurAct() const;
    void ScrollToAct(int actIndex, float speed, bool manual = false);
    void LoadLevel(int levelId);

    // Where ScrollToAct sends the panel for an act, and whether it springs back.
    float ScrollTarget(int actIndex, bool& springsBack) const;
    // The panel's scroll position (its local y).
    float ScrollPosition() const;

    Routine ScrollInit();
    Routine SpringBack();

    void RemapReferences(const ObjectMap& map) override;

private:
    void initTexts(std::vector<Ref<ButtonHandler>>& focusList);
    void limitScrolling();
    void scrollTo(float y, float strength);

    bool uiEnabled = true;
    float panelStartY = 0.0f;
};

} // namespace qg
