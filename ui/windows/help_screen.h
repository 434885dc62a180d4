#pragma once

#include "engine/core/color.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/scene/object_map.h"
#include "ui/windows/window.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qg
{

class ButtonHandler;
class GameObject;
class UiBoxCollider;
class UiDraggablePanel;
class UiLabel;
class UiSprite;

// What the help window shows of one emblem skill.
struct HelpSkill
{
    std::string id;   // its glyph's name
    std::string type; // "strike", "ultimate" or another
    std::string name;
    std::string description;
    Color color;
    bool discovered = false;
    bool learned = false;
};

// The emblem skills the help window lists, from the skill list.
class HelpSkills
{
public:
    virtual ~HelpSkills() = default;
    virtual std::vector<HelpSkill> List() const = 0;
};

// One entry of the help sheet: a title, a description, an action text and
// up to three input glyphs or a topic picture.
class HelpScreenItem : public Component
{
public:
    QG_COMPONENT(HelpScreenItem)

    Ref<UiLabel> title;
    Ref<UiLabel> description;
    Ref<UiLabel> action;
    std::vector<Ref<UiSprite>> buttonGraphics; // three, under one glyph row
    Ref<UiSprite> helpGraphics;

    // Room kept between a text and the picture beside it.
    static constexpr float PICTURE_GAP = 10.0f;

    void InitCombo(const std::string& name, const std::vector<std::string>& buttonSprites);
    void InitSkill(const HelpSkill& skill);
    void InitGeneral(const std::string& name, const std::string& helperImage);
    void InitButtons(const std::string& prefix, const std::vector<std::string>& buttonSprites);
    void UpdateButtons(const std::string& name, const std::vector<std::string>& buttonSprites);
    void UpdateSkillButtons(const HelpSkill& skill);
    void UpdateButtonGraphics(const std::string& prefix, const std::vector<std::string>& buttonSprites);

    void RemapReferences(const ObjectMap& map) override;

private:
    // The title's colour in the sheet, before a skill's colour is applied.
    std::optional<Color> sheetInk;
    GameObject* glyphRow() const;
    // The description hangs under the title and the action under the
    // description, so a wrapped description pushes the action down.
    void stackTexts();
    std::optional<float> descriptionTop;
    float actionGap = 0.0f;
};

// The help window of the pause window: the combos with their glyphs, the
// emblem skills and the general topics on one scrolled sheet.
class HelpScreen : public Window
{
public:
    QG_COMPONENT(HelpScreen)

    Ref<ButtonHandler> comboButton;
    Ref<ButtonHandler> skillsButton;
    Ref<ButtonHandler> generalButton;
    Ref<ButtonHandler> exitButton;
    Ref<UiLabel> comboHeadline;
    Ref<UiLabel> skillsHeadline;
    Ref<UiLabel> generalHeadline;
    std::vector<Ref<HelpScreenItem>> comboItems;
    std::vector<Ref<HelpScreenItem>> skillItems;
    std::vector<Ref<HelpScreenItem>> generalItems;
    Ref<GameObject> controls;
    Ref<UiLabel> controlsHeadline;
    Ref<UiLabel> controlsDescription;
    std::vector<Ref<UiLabel>> controlsLabels;
    Ref<UiDraggablePanel> draggablePanel;
    Ref<UiSprite> pergamentBG;
    Ref<UiBoxCollider> draggableCollider;
    float controlsOffset = 0.0f;

    static constexpr float CONTROLS_HEIGHT = 500.0f;

    void Start() override;
    void Update() override;
    void Open() override;

    void ClickedCombos() { ScrollTo(controlsOffset * 0.5f); }
    void ClickedSkills() { ScrollTo(controlsOffset * 0.5f + 400.0f); }
    void ClickedGeneral() { ScrollTo(controlsOffset * 0.5f + 1075.0f); }
    void ClickedExit() { Close(); }
    void ScrollTo(float y);
    Routine RefreshGlyphs();

    void RemapReferences(const ObjectMap& map) override;

private:
    void init();
    void refresh();
    bool isSetUp = false;
    float panelStartY = 0.0f;
};

} // namespace qg
