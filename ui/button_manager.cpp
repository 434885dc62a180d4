/*
 * Keeps one focused button in a grid and makes the highlight sprites follow it. Start copies the
 * filled columns into buttonList; Update turns input into MoveFocus steps, which find the current
 * cell and pick a target by grid walk or by distance. changeTo stores the new button and SetFocus
 * restyles the highlights and informs the old and new button. LateUpdate then keeps the sprites on
 * their targets while hasFocus is set. Since buttonList holds copies, BuildButtonList must run
 * again after a column changes.
 */
#include "ui/button_manager.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/ui/widgets/ui_draggable_panel.h"
#include "engine/ui/widgets/ui_sprite.h"
#include "ui/button_control.h"
#include "ui/button_handler.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qg
{

// Only the configuration is copied. The subscription, the built list and the focus state start at
// their defaults, so destroying the copy cannot remove the source's GamepadAttached handler; the
// copy subscribes in its own Awake.
ButtonManager::ButtonManager(const ButtonManager& other)
    : Component(other), currentButton(other.currentButton), buttonCol1(other.buttonCol1),
      buttonCol2(other.buttonCol2), buttonCol3(other.buttonCol3), buttonCol4(other.buttonCol4),
      buttonHiLite(other.buttonHiLite), frameHiLite(other.frameHiLite), cycleX(other.cycleX),
      cycleY(other.cycleY), scollY(other.scollY), scrollPanel(other.scrollPanel),
      useController(other.useController)
{
}

ButtonManager::~ButtonManager()
{
    // Covers a manager destroyed without OnDestroy. OnDestroy clears the flag, so the handler is
    // removed once.
    if (subscribed)
        Input::Global().GamepadAttached.Remove(attachedHandler);
}

void ButtonManager::Awake()
{
    Input& input = Input::Global();
    // Pads already connected are set here, later ones by the handler. The lambda captures nothing
    // and so does not depend on this object.
    for (const auto& pad : input.Gamepads())
        pad->SetLeftStickThreshold(GAMEPAD_THRESHOLD);
    attachedHandler =
        input.GamepadAttached.Add([](GamepadDevice& pad) { pad.SetLeftStickThreshold(GAMEPAD_THRESHOLD); });
    subscribed = true;
}

void ButtonManager::OnDestroy()
{
    if (subscribed)
        Input::Global().GamepadAttached.Remove(attachedHandler);
    subscribed = false;
}

void ButtonManager::Start()
{
    // Leaving before BuildButtonList keeps buttonList empty, which makes a later MoveFocus return
    // at once.
    if (!useController)
    {
        for (UiSprite* sprite : GetGameObject()->GetComponentsInChildren<UiSprite>(true))
            sprite->SetEnabled(false);
        SetEnabled(false);
        return;
    }
    BuildButtonList();
    if (currentButton)
        SetFocus(false);
}

void ButtonManager::BuildButtonList()
{
    // Dropping empty columns shifts the indices: with only buttonCol1 and buttonCol3 filled,
    // buttonCol3 is column 1. It also guarantees a last row of at least 0, which the clamping in
    // gridIndex needs.
    buttonList.clear();
    for (const Column* column : {&buttonCol1, &buttonCol2, &buttonCol3, &buttonCol4})
        if (!column->empty())
            buttonList.push_back(*column);
}

void ButtonManager::Update()
{
    const Input& input = Input::Global();
    GamepadDevice* pad = input.ActiveGamepad();
    auto pressed = [pad](GamepadDirection d) { return pad && pad->DirectionWasPressed(d); };

    // With scollY set, vertical input never reaches MoveFocus, even if scrollPanel is empty. Rows
    // count downwards, so a negative key axis becomes a step of +1.
    if (scollY)
    {
        if (UiDraggablePanel* panel = scrollPanel.Get())
        {
            if (pressed(GamepadDirection::Up))
                panel->Scroll(1.0f);
            else if (pressed(GamepadDirection::Down))
                panel->Scroll(-1.0f);
            else if (input.GetButtonDown("VerticalKeys"))
                panel->Scroll(2.0f * input.GetAxisRaw("VerticalKeys"));
        }
    }
    else if (pressed(GamepadDirection::Up))
        MoveFocus({0.0f, -1.0f});
    else if (pressed(GamepadDirection::Down))
        MoveFocus({0.0f, 1.0f});
    else if (input.GetButtonDown("VerticalKeys"))
        MoveFocus({0.0f, input.GetAxisRaw("VerticalKeys") < 0.0f ? 1.0f : -1.0f});

    // Tested apart from the vertical input, so one frame can make a vertical and then a horizontal
    // step.
    if (pressed(GamepadDirection::Left))
        MoveFocus({-1.0f, 0.0f});
    else if (pressed(GamepadDirection::Right))
        MoveFocus({1.0f, 0.0f});
    else if (input.GetButtonDown("HorizontalKeys"))
        MoveFocus({input.GetAxisRaw("HorizontalKeys") < 0.0f ? -1.0f : 1.0f, 0.0f});

    // Runs after the moves, so a submit in the same frame presses the newly focused button.
    if ((pad && pad->WasPressed(GamepadDevice::ACTION1)) || input.GetButtonDown("Submit"))
        if (ButtonHandler* button = currentButton.Get())
            button->Press(0);
}

void ButtonManager::LateUpdate()
{
    if (hasFocus)
        UpdatePosition();
}

void ButtonManager::ActivateButton(int buttonNum)
{
    if (ButtonHandler* button = currentButton.Get())
        button->Press(buttonNum);
}

ButtonManager::Cell ButtonManager::findCurrentPosition() const
{
    // Without a match the result stays at column 0, row 0, and the move starts from there. The
    // loops do not stop at a match, so a button listed twice is found at its last place.
    Cell found;
    bool any = false;
    for (size_t c = 0; c < buttonList.size(); ++c)
        for (size_t r = 0; r < buttonList[c].size(); ++r)
            if (currentButton && buttonList[c][r].Get() == currentButton.Get())
            {
                found = {int(c), int(r)};
                any = true;
            }
    if (!any)
        LogError("Cant find current Button in ButtonList!");
    return found;
}

void ButtonManager::MoveFocus(const Vec2& direction)
{
    if (buttonList.empty())
        return;
    Cell from = findCurrentPosition();
    if (ButtonHandler* current = currentButton.Get())
        if (ButtonControl* control = current->GetGameObject()->GetComponent<ButtonControl>())
        {
            // A control that uses this axis takes the input and the focus stays. With only
            // horizontalControl set, up and down still move the focus.
            if (control->horizontalControl && direction.x != 0.0f)
            {
                control->OnHorizontal.Raise(direction.x);
                return;
            }
            if (control->verticalControl && direction.y != 0.0f)
            {
                control->OnVertical.Raise(direction.y);
                return;
            }
        }
    // One flag is enough to choose the grid walk for both axes; gridIndex then clamps the axis
    // that does not cycle.
    if (cycleX || cycleY)
        moveFocusCycle(from, direction);
    else
        moveFocusNoCycle(from, direction);
}

void ButtonManager::changeTo(ButtonHandler* target)
{
    // SetFocus reads previousButton to defocus it, so it is stored before currentButton changes.
    previousButton = currentButton;
    currentButton.Reset(target);
    if (currentButton.Get() != previousButton.Get())
        SetFocus(true);
}

namespace
{
// A candidate index in [0, last]: wrapped to the other end (counted) when
// cycling, else clamped; truncated towards zero.
int gridIndex(float value, int last, bool cycle, int& wraps)
{
    // With last = 2, a value of 3 gives 0 when cycling and 2 otherwise; -1 gives 2 or 0.
    if (cycle && (value < 0.0f || value > float(last)))
    {
        ++wraps;
        return value < 0.0f ? last : 0;
    }
    return int(std::clamp(value, 0.0f, float(last)));
}
} // namespace

void ButtonManager::moveFocusCycle(const Cell& from, const Vec2& direction)
{
    const int lastColumn = int(buttonList.size()) - 1;
    // Normalizing a zero vector would divide by zero, so a zero direction keeps a zero unit, which
    // also ends the loop.
    Vec2 unit = glm::length(direction) > 0.0f ? glm::normalize(direction) : Vec2(0.0f);
    Vec2 step = direction;
    int wraps = 0;
    ButtonHandler* target = nullptr;
    Cell last{-1, -1};
    while (true)
    {
        int t = gridIndex(float(from.column) + step.x, lastColumn, cycleX, wraps);
        const Column& column = buttonList[size_t(t)];
        // The row is fitted to the candidate column. From row 4 into a column of two buttons it
        // becomes 1, or 0 with cycleY, which counts as a wrap.
        int u = gridIndex(float(from.row) + step.y, int(column.size()) - 1, cycleY, wraps);
        ButtonHandler* cell = column[size_t(u)].Get();
        if (cell && cell->IsSelectable())
        {
            target = cell;
            break;
        }
        // Steps are measured from the starting cell, not from the last candidate.
        step += unit;
        // Ends in the current row or column, after a second wrap, or at a
        // clamped edge where the candidate no longer changes.
        if (t == from.column || u == from.row || wraps > 1 || unit == Vec2(0.0f) ||
            (t == last.column && u == last.row))
            break;
        last = {t, u};
    }
    // Without a target the current button is passed back in, and changeTo then skips SetFocus.
    changeTo(target ? target : currentButton.Get());
}

void ButtonManager::moveFocusNoCycle(const Cell& from, const Vec2& direction)
{
    const int lastColumn = int(buttonList.size()) - 1;
    int t = int(std::clamp(float(from.column) + direction.x, 0.0f, float(lastColumn)));
    // A sideways move clamped at the outer column has nowhere to go. A vertical move goes on and
    // searches its own column.
    if (direction.y == 0.0f && t == from.column)
        return;
    ButtonHandler* current = currentButton.Get();
    Vec3 here = current ? current->GetTransform()->Position() : Vec3(0.0f);
    ButtonHandler* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const Ref<ButtonHandler>& ref : buttonList[size_t(t)])
    {
        ButtonHandler* button = ref.Get();
        if (!button || button == current || !button->IsSelectable())
            continue;
        Vec3 there = button->GetTransform()->Position();
        float distance = glm::length(here - there);
        // Positive when the candidate lies lower. From y = 5 to y = 2 the difference is 3, so it
        // passes for a step down and is skipped for a step up. A purely horizontal step uses
        // neither test and takes the nearest button.
        float towards = distance > 0.0f ? (here.y - there.y) / distance : 0.0f;
        if (direction.y < 0.0f && !(towards < 0.0f))
            continue;
        if (direction.y > 0.0f && !(towards > 0.0f))
            continue;
        if (distance < bestDistance)
        {
            best = button;
            bestDistance = distance;
        }
    }
    // If nothing qualifies, both currentButton and previousButton stay as they were.
    if (best)
        changeTo(best);
}

void ButtonManager::setShown(UiSprite* sprite, bool shown)
{
    if (sprite)
        sprite->SetEnabled(shown);
}

void ButtonManager::SetFocus(bool manual)
{
    ButtonHandler* current = currentButton.Get();
    if (!current)
    {
        LogError("Button Manager lost focus! No Button to HiLite!");
        return;
    }
    UiSprite* hilite = buttonHiLite.Get();
    UiSprite* target = current->Target();
    if (current->hasButtonHiLite && target)
    {
        targetTransform.Reset(target->GetGameObject());
        if (hilite)
        {
            // The product is taken per component: a button scale of 2 and a target scale of 0.8
            // give 0.8.
            Vec3 scale = 0.5f * (current->GetTransform()->LocalScale() * target->GetTransform()->LocalScale());
            hilite->GetTransform()->SetLocalScale(scale);
            hilite->GetTransform()->SetRotation(target->GetTransform()->Rotation());
        }
        setShown(hilite, true);
    }
    else
        setShown(hilite, false);

    UiSprite* frame = frameHiLite.Get();
    UiSprite* frameTarget = current->FrameTarget();
    if (current->hasFrameHiLite && frameTarget)
    {
        targetFrameTransform.Reset(frameTarget->GetGameObject());
        if (frame)
        {
            frame->pivot = frameTarget->pivot;
            frame->GetTransform()->SetLocalScale(0.5f * frameTarget->GetTransform()->LocalScale());
            frame->GetTransform()->SetRotation(frameTarget->GetTransform()->Rotation());
        }
        setShown(frame, true);
    }
    else
    {
        targetFrameTransform.Reset(nullptr);
        setShown(frame, false);
    }

    // Placing the sprites now avoids showing them at the old target until LateUpdate.
    hasFocus = true;
    UpdatePosition();
    // DeFocus comes first so that Focus has the last word if both are the same button, as can
    // happen after a cycling move that found no target.
    if (ButtonHandler* previous = previousButton.Get())
        previous->DeFocus();
    current->Focus(manual);
}

void ButtonManager::UpdatePosition()
{
    if (GameObject* target = targetTransform.Get())
    {
        Vec3 p = target->GetTransform().Position();
        p.z -= 0.005f;
        if (UiSprite* hilite = buttonHiLite.Get())
            hilite->GetTransform()->SetPosition(p);
        if (UiSprite* frame = frameHiLite.Get())
            frame->GetTransform()->SetPosition(p);
    }
    // Must follow the block above: both write the frame's position, and the frame target's has to
    // win.
    if (GameObject* frameTarget = targetFrameTransform.Get())
    {
        Vec3 p = frameTarget->GetTransform().Position();
        p.z -= 1.0f;
        if (UiSprite* frame = frameHiLite.Get())
            frame->GetTransform()->SetPosition(p);
    }
}

void ButtonManager::RemapReferences(const ObjectMap& map)
{
    // buttonList is not remapped; BuildButtonList refills it from the remapped columns.
    map.Remap(currentButton);
    for (Column* column : {&buttonCol1, &buttonCol2, &buttonCol3, &buttonCol4})
        for (Ref<ButtonHandler>& button : *column)
            map.Remap(button);
    map.Remap(buttonHiLite);
    map.Remap(frameHiLite);
    map.Remap(scrollPanel);
}

} // namespace qg
