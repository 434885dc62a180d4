/*
 * Fills one scrolled help sheet with combos, skills and general topics, then keeps its input
 * glyphs current. Setup runs once, from whichever of Start and Open comes first: it wires the
 * buttons, makes room for a controls block on desktop, and hands the entries their texts, which
 * they stack by measured height. The section buttons scroll by offsets that allow for that block.
 * While the window is open, a routine reads the glyph names again about once a second and swaps
 * sprites without moving the layout.
 */
#include "ui/windows/help_screen.h"

#include "core/context/scope.h"
#include "core/data/props.h"
#include "core/data/xpath_helper.h"
#include "core/records/options.h"
#include "engine/input/input.h"
#include "engine/paint/paint_palette.h"
#include "engine/scene/game_object.h"
#include "engine/ui/base/ui_box_collider.h"
#include "engine/ui/widgets/ui_draggable_panel.h"
#include "engine/ui/widgets/ui_label.h"
#include "engine/ui/widgets/ui_spring_panel.h"
#include "engine/ui/widgets/ui_sprite.h"
#include "ui/back_action.h"
#include "ui/button_handler.h"
#include "ui/windows/window_texts.h"

namespace qg
{

namespace
{
void setShown(Component* c, bool shown)
{
    if (c)
        c->GetGameObject()->SetActive(shown);
}

// Gives an empty string when the scope has no XpathHelper, so callers can pass the result straight
// to a label.
std::string text(const Component& part, const std::string& path)
{
    XpathHelper* xpath = ScopeOf(part).Get<XpathHelper>();
    return xpath ? xpath->GetLangRoot(path) : std::string();
}

// The combos' glyphs in entry order, read anew each time.
std::vector<std::vector<std::string>> comboGlyphs()
{
    return {Props::COMBO_ATTACK(), Props::COMBO_HEAVYATTACK(), Props::COMBO_JUMPATTACK(),
            Props::COMBO_UPPERCUT(), Props::COMBO_CIRCLEATTACK()};
}

// Matched by index with comboGlyphs() and with comboItems, so the three must keep the same order.
const char* const COMBO_NAMES[] = {"Attack", "HeavyAttack", "JumpAttack", "Uppercut", "CircularAttack"};
const std::pair<const char*, const char*> GENERAL_TOPICS[] = {
    {"Chest", "chest"}, {"Compass", "compass"}, {"EmblemHelp", "emblem"}, {"ShrineHelp", "shrine"}};
} // namespace

// Finds the row through the first glyph that is set and has a parent, so the glyphs must share one
// parent. Null when there is none, which callers check.
GameObject* HelpScreenItem::glyphRow() const
{
    for (const Ref<UiSprite>& glyph : buttonGraphics)
        if (glyph)
            if (Transform* parent = glyph->GetTransform()->Parent())
                return parent->GetGameObject();
    return nullptr;
}

void HelpScreenItem::stackTexts()
{
    if (!description)
        return;
    Transform& d = *description->GetTransform();
    // Measured once, before the description is first moved, so later calls still work from the
    // sheet's own layout. Positions are centres: a description at y 100 with height 40 has its top
    // at 120 and its bottom at 80; an action at y 60 with height 20 has its top at 70, so the gap
    // is 10.
    if (!descriptionTop)
    {
        descriptionTop = d.LocalPosition().y + d.LocalScale().y * 0.5f;
        if (action)
            actionGap =
                (d.LocalPosition().y - d.LocalScale().y * 0.5f) -
                (action->GetTransform()->LocalPosition().y + action->GetTransform()->LocalScale().y * 0.5f);
    }
    // An empty text keeps the height laid out in the sheet. With the top at 120 and a gap of 10, a
    // text printed 80 high is centred at 80, and an action 20 high goes to 120 - 80 - 10 - 10 =
    // 20.
    float height = description->Text().empty() ? d.LocalScale().y : description->PrintedSize().y;
    Vec3 at = d.LocalPosition();
    d.SetLocalPosition(Vec3(at.x, *descriptionTop - height * 0.5f, at.z));
    if (action)
    {
        Transform& a = *action->GetTransform();
        Vec3 actionAt = a.LocalPosition();
        a.SetLocalPosition(
            Vec3(actionAt.x, *descriptionTop - height - actionGap - a.LocalScale().y * 0.5f, actionAt.z));
    }
}

void HelpScreenItem::InitCombo(const std::string& name, const std::vector<std::string>& buttonSprites)
{
    if (title)
        title->SetText(text(*this, "tutorials/" + name + "/name"));
    if (description)
        description->SetText(text(*this, "tutorials/" + name + "/description"));
    if (action)
        action->SetText(text(*this, "tutorials/" + name + "/action"));
    // Must follow SetText on the description, since its printed height decides where both texts
    // go.
    stackTexts();
    InitButtons("tutorial_", buttonSprites);
}

namespace
{
// A skill's colour darkened to no lighter than the sheet's own ink, so that
// it reads on the parchment as well.
Color inkOf(const Color& colour, const Color& sheetInk)
{
    // Each step keeps 85% of the colour and leaves alpha alone. The limit of 32 steps ends the
    // loop even if the sheet's ink is black, which repeated scaling may never reach; by then about
    // half a percent of the colour is left.
    Color ink = colour;
    for (int i = 0; i < 32 && RelativeLuminance(ink) > RelativeLuminance(sheetInk); ++i)
        ink = {ink.r * 0.85f, ink.g * 0.85f, ink.b * 0.85f, ink.a};
    return ink;
}
} // namespace

void HelpScreenItem::InitSkill(const HelpSkill& skill)
{
    if (title)
    {
        // Taken before the title is first recoloured; read later, it would return a skill's colour
        // instead of the sheet's.
        if (!sheetInk)
            sheetInk = title->color;
        title->color = skill.discovered ? inkOf(skill.color, *sheetInk) : *sheetInk;
    }
    // An undiscovered skill shows neither its name nor its description, and its glyph row and
    // picture are hidden.
    if (!skill.discovered)
    {
        if (XpathHelper* xpath = ScopeOf(*this).Get<XpathHelper>(); title && xpath)
            title->SetText(Props::LABEL_NotYetDiscovered(*xpath));
        if (description)
            description->SetText("");
        stackTexts();
        setShown(helpGraphics.Get(), false);
        if (GameObject* row = glyphRow())
            row->SetActive(false);
        return;
    }
    if (title)
        title->SetText(skill.name);
    if (description)
        description->SetText(skill.description);
    // Any type other than strike or ultimate uses the general emblem text.
    std::string actionPath = skill.type == "strike"     ? "tutorials/EmblemStrike/action"
                             : skill.type == "ultimate" ? "tutorials/EmblemUltimate/action"
                                                        : "tutorials/Emblem/action";
    if (skill.learned)
    {
        if (action)
            action->SetText(text(*this, actionPath));
        InitButtons(skill.type == "strike" ? "tutorial_" : "skill_", {skill.id});
    }
    else
    {
        if (action)
            action->SetText("");
        // An empty list hides all the glyphs, since a skill not yet learned has no input to show.
        InitButtons("", {});
    }
    stackTexts();
}

void HelpScreenItem::InitGeneral(const std::string& name, const std::string& helperImage)
{
    if (title)
        title->SetText(text(*this, "tutorials/" + name + "/name"));
    if (description)
    {
        // The lines end short of the picture.
        description->lineWidth = 650;
        if (UiSprite* picture = helpGraphics.Get())
        {
            const Transform& p = *picture->GetTransform();
            // The width runs from the description's x to the picture's left edge, less the gap.
            // With the picture at x 600 and 200 wide, and the description at x -100, that is 500 +
            // 100 - 10 = 590. It is set before stackTexts() measures the wrapped text.
            description->lineWidth = p.LocalPosition().x - p.LocalScale().x * 0.5f -
                                     description->GetTransform()->LocalPosition().x - PICTURE_GAP;
        }
        description->SetText(text(*this, "tutorials/" + name + "/description"));
    }
    stackTexts();
    if (GameObject* row = glyphRow())
        row->SetActive(false);
    if (helpGraphics)
        helpGraphics->spriteName = "help_" + helperImage;
}

// Run this once per entry: the shift below is added to the row's current position, so a second
// call would move the row again. Later changes go through UpdateButtonGraphics(), which leaves the
// row in place.
void HelpScreenItem::InitButtons(const std::string& prefix, const std::vector<std::string>& buttonSprites)
{
    setShown(helpGraphics.Get(), false);
    UpdateButtonGraphics(prefix, buttonSprites);
    // Centres one, two or three glyphs.
    if (GameObject* row = glyphRow())
    {
        Transform& t = row->GetTransform();
        // Three glyphs give a shift of 0, two give 27 and one gives 54, each times the row's own
        // scale.
        float shift = (81.0f - 27.0f * float(buttonSprites.size())) * t.LocalScale().x;
        t.SetLocalPosition(t.LocalPosition() + Vec3(shift, 0.0f, 0.0f));
    }
}

// The name is unused; only the sprites change, so this can be repeated freely.
void HelpScreenItem::UpdateButtons(const std::string&, const std::vector<std::string>& buttonSprites)
{
    UpdateButtonGraphics("tutorial_", buttonSprites);
}

void HelpScreenItem::UpdateSkillButtons(const HelpSkill& skill)
{
    // Checked on each refresh, so a skill learned after setup gets its glyphs here.
    if (!skill.learned)
    {
        if (action)
            action->SetText("");
        UpdateButtonGraphics("", {});
        return;
    }
    if (skill.type == "strike")
        UpdateButtonGraphics("tutorial_", {skill.id});
    else if (Options::HasTouchControls)
        UpdateButtonGraphics("skill_", {skill.id});
    else
        UpdateButtonGraphics("tutorial_", Props::COMBO_SKILL());
}

void HelpScreenItem::UpdateButtonGraphics(const std::string& prefix,
                                          const std::vector<std::string>& buttonSprites)
{
    // Slots past the end of the list are switched off and names past the last slot are dropped, so
    // the two lengths may differ.
    for (size_t j = 0; j < buttonGraphics.size(); ++j)
        if (UiSprite* glyph = buttonGraphics[j].Get())
        {
            bool shown = j < buttonSprites.size();
            glyph->GetGameObject()->SetActive(shown);
            if (shown)
                glyph->spriteName = prefix + buttonSprites[j];
        }
}

void HelpScreenItem::RemapReferences(const ObjectMap& map)
{
    map.Remap(title);
    map.Remap(description);
    map.Remap(action);
    for (Ref<UiSprite>& g : buttonGraphics)
        map.Remap(g);
    map.Remap(helpGraphics);
}

void HelpScreen::Start()
{
    init();
}

void HelpScreen::init()
{
    // Start() and Open() both call this. A second pass would lower the sections and enlarge the
    // background again.
    if (isSetUp)
        return;
    isSetUp = true;
    // Read before any scrolling, as ScrollTo() measures its targets from this resting height.
    if (draggablePanel)
        panelStartY = draggablePanel->GetTransform()->LocalPosition().y;
    if (comboButton)
        comboButton->OnClickEvent = [this] { ClickedCombos(); };
    if (skillsButton)
        skillsButton->OnClickEvent = [this] { ClickedSkills(); };
    if (generalButton)
        generalButton->OnClickEvent = [this] { ClickedGeneral(); };
    if (exitButton)
        exitButton->OnClickEvent = [this] { ClickedExit(); };
    // Without texts the buttons still work, but the sheet is left unfilled.
    if (!ScopeOf(*this).Get<XpathHelper>())
        return;
    LabelButton(exitButton.Get(), text(*this, "help/BackButton"));

    if (Options::IsWinMacLinux)
    {
        if (controlsHeadline)
            controlsHeadline->SetText(text(*this, "help/HeadlineControls"));
        const char* lines[] = {"help/ControlsMove", "help/ControlsAttack", "help/ControlsDash",
                               "help/ControlsUltimate"};
        for (size_t i = 0; i < controlsLabels.size() && i < std::size(lines); ++i)
            if (controlsLabels[i])
                controlsLabels[i]->SetText(text(*this, lines[i]));
        // The Clicked methods add half of this to their targets: with the block the sections
        // scroll to 250, 650 and 1325, without it to 0, 400 and 1075.
        controlsOffset = CONTROLS_HEIGHT;
        // Moving a headline's parent lowers whatever hangs under it as well. This also sets the
        // parent's x and z to 0.
        for (UiLabel* headline : {comboHeadline.Get(), skillsHeadline.Get(), generalHeadline.Get()})
            if (headline)
                if (Transform* parent = headline->GetTransform()->Parent())
                    parent->SetLocalPosition(Vec3(0.0f, parent->LocalPosition().y - CONTROLS_HEIGHT, 0.0f));
        if (UiSprite* bg = pergamentBG.Get())
        {
            Transform* t = bg->GetTransform();
            // The scale is in the parent's units, so the added height is divided by the parent's
            // scale: under a parent scaled by 2, 500 becomes 250.
            float parentScale = t->Parent() ? t->Parent()->LocalScale().y : 1.0f;
            t->SetLocalScale(Vec3(512.0f, t->LocalScale().y + CONTROLS_HEIGHT / parentScale, 1.0f));
        }
        if (UiBoxCollider* area = draggableCollider.Get())
        {
            // The centre drops by 125 and the height grows by 250, so the top edge stays where it
            // was and the bottom edge moves down by 250.
            area->center.y -= CONTROLS_HEIGHT * 0.25f;
            area->size.y += CONTROLS_HEIGHT * 0.5f;
        }
    }
    else if (controls)
        controls->SetActive(false);

    std::string combos = text(*this, "help/HeadlineCombos");
    LabelButton(comboButton.Get(), combos);
    if (comboHeadline)
        comboHeadline->SetText(combos);
    std::vector<std::vector<std::string>> glyphs = comboGlyphs();
    for (size_t i = 0; i < comboItems.size() && i < glyphs.size(); ++i)
        if (comboItems[i])
            comboItems[i]->InitCombo(COMBO_NAMES[i], glyphs[i]);

    std::string skillsText = text(*this, "help/HeadlineSkills");
    LabelButton(skillsButton.Get(), skillsText);
    if (skillsHeadline)
        skillsHeadline->SetText(skillsText);
    const HelpSkills* listed = ScopeOf(*this).Get<HelpSkills>();
    // Without a skill source the list is empty, and every skill entry is hidden below.
    std::vector<HelpSkill> skills = listed ? listed->List() : std::vector<HelpSkill>();
    // Entries beyond the list are switched off; skills beyond the last entry are not shown.
    for (size_t i = 0; i < skillItems.size(); ++i)
        if (HelpScreenItem* item = skillItems[i].Get())
        {
            if (i < skills.size())
                item->InitSkill(skills[i]);
            else
                item->GetGameObject()->SetActive(false);
        }

    std::string general = text(*this, "help/HeadlineGeneral");
    LabelButton(generalButton.Get(), general);
    if (generalHeadline)
        generalHeadline->SetText(general);
    for (size_t i = 0; i < generalItems.size() && i < std::size(GENERAL_TOPICS); ++i)
        if (generalItems[i])
            generalItems[i]->InitGeneral(GENERAL_TOPICS[i].first, GENERAL_TOPICS[i].second);
}

void HelpScreen::Open()
{
    Window::Open();
    init();
    StartRoutine(RefreshGlyphs());
}

void HelpScreen::Update()
{
    if (BackPressed(Input::Global()))
        Close();
}

void HelpScreen::ScrollTo(float y)
{
    PlayInterfaceSound(SoundEffectClip::GUI_SCROLL, 0.8f);
    if (UiDraggablePanel* panel = draggablePanel.Get())
    {
        // Stops leftover drag movement, which would otherwise pull against the spring.
        panel->currentMomentum = Vec3(0.0f);
        UiSpringPanel::Begin(*panel->GetGameObject(),
                             Vec3(0.0f, panelStartY + panel->restrictTopOffset.y + y, 0.0f), 5.0f);
    }
}

Routine HelpScreen::RefreshGlyphs()
{
    while (true)
    {
        co_await WaitForRealSeconds{1.0f};
        // Tested after the wait, so the routine can outlast the window by up to a second but does
        // no refresh once it is closed.
        if (!isOpen)
            co_return;
        refresh();
    }
}

// Swaps glyphs only; titles and descriptions stay as init() set them. Skills are matched by
// position, so the skill list must keep its order while the sheet lives.
void HelpScreen::refresh()
{
    std::vector<std::vector<std::string>> glyphs = comboGlyphs();
    for (size_t i = 0; i < comboItems.size() && i < glyphs.size(); ++i)
        if (comboItems[i])
            comboItems[i]->UpdateButtons(COMBO_NAMES[i], glyphs[i]);
    const HelpSkills* listed = ScopeOf(*this).Get<HelpSkills>();
    std::vector<HelpSkill> skills = listed ? listed->List() : std::vector<HelpSkill>();
    for (size_t i = 0; i < skillItems.size() && i < skills.size(); ++i)
        if (skillItems[i])
            skillItems[i]->UpdateSkillButtons(skills[i]);
}

// A Ref added to the class needs an entry here too, or it misses the remapping.
void HelpScreen::RemapReferences(const ObjectMap& map)
{
    for (Ref<ButtonHandler>* b : {&comboButton, &skillsButton, &generalButton, &exitButton})
        map.Remap(*b);
    for (Ref<UiLabel>* l :
         {&comboHeadline, &skillsHeadline, &generalHeadline, &controlsHeadline, &controlsDescription})
        map.Remap(*l);
    for (auto* list : {&comboItems, &skillItems, &generalItems})
        for (auto& item : *list)
            map.Remap(item);
    for (auto& l : controlsLabels)
        map.Remap(l);
    map.Remap(controls);
    map.Remap(draggablePanel);
    map.Remap(pergamentBG);
    map.Remap(draggableCollider);
}

} // namespace qg
