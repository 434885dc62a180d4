/*
 * Two routes bring press state in, the toolkit's OnPress and the pointer events;
 * useHotfixEventSystem picks which one counts, and both meet in HandleButtonPress. Clicks take a
 * separate path: OnClick and Press end in trigger(), which may update the stored input scheme,
 * plays a sound and runs OnClickEvent if the button is enabled. Focus and DeFocus drive the
 * altControl glyph and are called by ButtonManager or by a ButtonSelectorHandler.
 */
#include "ui/button_handler.h"

#include "core/context/scope.h"
#include "core/records/options.h"
#include "core/sound/sound_manager.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/ui/base/ui_box_collider.h"
#include "engine/ui/widgets/ui_image_button.h"
#include "engine/ui/widgets/ui_sprite.h"
#include "ui/button_alt_control.h"
#include "world/services/level_driver.h"

#include <algorithm>

namespace qg
{

void PlayInterfaceSound(SoundEffectClip clip, float volume)
{
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlayClip(clip, volume);
}

void ButtonHandler::Start()
{
    if (ButtonAltControl* glyph = altControl.Get())
        glyph->SetState(false);
}

void ButtonHandler::OnClick()
{
    trigger();
}

void ButtonHandler::Press(int)
{
    trigger();
}

void ButtonHandler::OnPress(bool pressed)
{
    if (!useHotfixEventSystem)
        HandleButtonPress(pressed);
}

void ButtonHandler::HandleButtonPress(bool pressed)
{
    // A repeated message leaves id and timestamp alone. Pointer up followed by pointer exit sends
    // false twice: OnPressed runs once, OnPressEvent is raised twice.
    if (pressed != isPressed)
    {
        isPressed = pressed;
        if (pressed)
        {
            // The counter is shared by all handlers, so two presses get different ids even on
            // different buttons. A release keeps the id of the press it ends.
            pressId = idCounter++;
            pressTimestamp = float(Time::GameTime());
        }
        if (OnPressed)
            OnPressed(*this);
    }
    OnPressEvent.Raise();
}

void ButtonHandler::pointerPress(bool pressed)
{
    if (!useHotfixEventSystem)
        return;
    HandleButtonPress(pressed);
    if (UiImageButton* button = imageButton())
        button->OnPress(pressed);
}

void ButtonHandler::OnPointerDown()
{
    pointerPress(true);
}

void ButtonHandler::OnPointerExit()
{
    pointerPress(false);
}

void ButtonHandler::OnPointerUp()
{
    pointerPress(false);
}

InputScheme ButtonHandler::DetectControlScheme(const Input& input)
{
    // Touches made from the mouse are left out, so a mouse click falls through to the mouse test
    // below.
    bool touched = std::any_of(input.Touches().begin(), input.Touches().end(),
                               [](const Touch& t) { return !t.fromMouse; });
    if (touched)
        return InputScheme::Touch;
    if (input.GetMouseButtonDown(0) || input.GetMouseButtonUp(0) || input.GetButton("Submit") ||
        input.GetButtonDown("Submit") || input.GetButtonUp("Submit"))
        return InputScheme::MouseAndKeyboard;
    if (GamepadDevice* pad = input.ActiveGamepad(); pad && pad->AnyButtonPressed())
        return InputScheme::Gamepad;
    return InputScheme::None;
}

void ButtonHandler::trigger()
{
    const Context& scope = ScopeOf(*this);
    Maybe<Options> options = scope.Find<Options>();
    // The scheme follows clicks only where no LevelDriver is in scope. This comes before the
    // isEnabled test, so a click on a disabled button can switch the scheme too.
    if (options && !scope.Find<LevelDriver>())
    {
        InputScheme scheme = DetectControlScheme(Input::Global());
        if (scheme != InputScheme::None && scheme != options->InputScheme())
            options->SetInputScheme(scheme);
    }
    if (!isEnabled)
    {
        PlayInterfaceSound(disabledSound);
        return;
    }
    // The callback goes last: nothing here reads a member after it returns.
    PlayInterfaceSound(clickSound);
    if (OnClickEvent)
        OnClickEvent();
}

void ButtonHandler::Focus(bool manual)
{
    // Initial focus and focus passed down by a selector come with manual false and stay silent.
    if (manual && focusSound != SoundEffectClip::NONE)
        PlayInterfaceSound(focusSound);
    OnFocus.Raise();
    if (ButtonAltControl* glyph = altControl.Get(); glyph && isEnabled)
        glyph->SetState(true);
}

void ButtonHandler::DeFocus()
{
    if (ButtonAltControl* glyph = altControl.Get())
        glyph->SetState(false);
}

void ButtonHandler::SetEnable(bool enable, bool targetVisible)
{
    if (UiBoxCollider* collider = GetGameObject()->GetComponent<UiBoxCollider>())
        collider->SetEnabled(enable);
    isEnabled = enable;
    // Visibility is independent of enable, so a disabled button can stay on screen.
    if (UiSprite* target = Target())
        target->GetGameObject()->SetActive(targetVisible);
    if (ButtonAltControl* glyph = altControl.Get(); glyph && glyph->alwaysVisible)
        glyph->SetState(enable);
}

void ButtonHandler::SetSprite(const std::string& spriteName, bool target, bool normal, bool hover,
                              bool pressed)
{
    UiImageButton* button = imageButton();
    if (!button)
        return;
    if (target && button->target)
        button->target->spriteName = spriteName;
    if (normal)
        button->normalSprite = spriteName;
    if (hover)
        button->hoverSprite = spriteName;
    if (pressed)
        button->pressedSprite = spriteName;
}

UiImageButton* ButtonHandler::imageButton()
{
    // The flag also remembers a failed lookup, so an object without an image button is searched
    // once. RemapReferences clears it to allow a new search.
    if (!imageButtonLooked)
    {
        cachedUIImageButton.Reset(GetGameObject()->GetComponent<UiImageButton>());
        imageButtonLooked = true;
    }
    return cachedUIImageButton.Get();
}

UiSprite* ButtonHandler::Target()
{
    UiImageButton* button = imageButton();
    return button ? button->target.Get() : nullptr;
}

bool ButtonHandler::IsEnabled() const
{
    return isEnabled && GetGameObject()->ActiveInHierarchy();
}

float ButtonHandler::PressTime() const
{
    return isPressed ? float(Time::GameTime()) - pressTimestamp : 0.0f;
}

void ButtonHandler::RemapReferences(const ObjectMap& map)
{
    map.Remap(frameTarget);
    map.Remap(altControl);
    cachedUIImageButton.Reset(nullptr);
    imageButtonLooked = false;
}

void ButtonSelectorHandler::Focus(bool manual)
{
    // Sub-buttons get false whatever manual is, so one focus move plays one focus sound.
    ButtonHandler::Focus(manual);
    for (Ref<ButtonHandler>& button : buttons)
        if (button)
            button->Focus(false);
}

void ButtonSelectorHandler::DeFocus()
{
    for (Ref<ButtonHandler>& button : buttons)
        if (button)
            button->DeFocus();
}

void ButtonSelectorHandler::Press(int num)
{
    // The selector's own trigger() is not run here; its OnClickEvent is reached through OnClick.
    // ButtonManager sends 0 on submit, which means the first sub-button.
    if (num >= 0 && size_t(num) < buttons.size() && buttons[size_t(num)])
        buttons[size_t(num)]->Press(0);
}

void ButtonSelectorHandler::RemapReferences(const ObjectMap& map)
{
    ButtonHandler::RemapReferences(map);
    for (Ref<ButtonHandler>& button : buttons)
        map.Remap(button);
}

} // namespace qg
