#pragma once

#include "core/sound/sound_effect_clip.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/object_map.h"
#include "engine/ui/base/ui_event_receiver.h"

#include <functional>

namespace qg
{

class ButtonAltControl;
class Input;
class UiImageButton;
class UiSprite;
enum class InputScheme;

// A tappable control: turns the toolkit's click, press and hover messages
// (or the pointer events) into the game's own events, plays the interface
// sounds, carries an enabled state and takes part in focus navigation.
class ButtonHandler : public Component, public UiEventReceiver
{
public:
    QG_COMPONENT(ButtonHandler)

    using OnPressedDelegate = std::function<void(ButtonHandler&)>;
    using ButtonEvent = std::function<void()>;

    OnPressedDelegate OnPressed;  // on every change of the pressed state
    ButtonEvent OnClickEvent;     // the click action
    Event<> OnPressEvent;         // on every press message, change or not
    Event<> OnFocus;

    SoundEffectClip clickSound = SoundEffectClip::GUI_BUTTON_CLICK;
    SoundEffectClip disabledSound = SoundEffectClip::GUI_BUTTON_DISABLED;
    SoundEffectClip focusSound = SoundEffectClip::GUI_BUTTON_HOVER;
    bool hasButtonHiLite = true;
    bool hasFrameHiLite = false;
    Ref<UiSprite> frameTarget;
    bool alwaysSelectable = true;
    bool useHotfixEventSystem = false;
    bool isEnabled = true;
    Ref<ButtonAltControl> altControl;

    static constexpr float SOUND_VOLUME = 0.8f;

    void Start() override;

    // Toolkit messages.
    void OnClick() override;
    void OnPress(bool pressed) override;
    void OnHover(bool hovered) override { isHovered = hovered; }
    // Pointer events, used instead of the toolkit's press with useHotfixEventSystem.
    void OnPointerDown() override;
    void OnPointerExit() override;
    void OnPointerUp() override;

    // Runs the click action; num is not used.
    virtual void Press(int num);
    virtual void Focus(bool manual);
    virtual void DeFocus();

    // Also pressed and released by the hero's input for the action buttons.
    void HandleButtonPress(bool pressed);
    void SetEnable(bool enable, bool targetVisible);
    void SetSprite(const std::string& spriteName, bool target, bool normal, bool hover, bool pressed);

    // The input that caused the click of this frame.
    static InputScheme DetectControlScheme(const Input& input);

    // The image button's target sprite; null without an image button.
    UiSprite* Target();
    UiSprite* FrameTarget() const { return frameTarget.Get(); }
    bool IsEnabled() const;
    bool IsSelectable() const { return alwaysSelectable || isEnabled; }
    bool IsHovered() const { return isHovered; }
    bool IsPressed() const { return isPressed; }
    int PressId() const { return pressId; }
    // Scaled seconds since the press began; 0 while not pressed.
    float PressTime() const;

    void RemapReferences(const ObjectMap& map) override;

private:
    void trigger();
    UiImageButton* imageButton();
    void pointerPress(bool pressed);

    bool isPressed = false;
    bool isHovered = false;
    float pressTimestamp = 0.0f;
    int pressId = 0;
    static inline int idCounter = 0;
    Ref<UiImageButton> cachedUIImageButton;
    bool imageButtonLooked = false;
};

// A button whose focus and presses pass on to its sub-buttons.
class ButtonSelectorHandler : public ButtonHandler
{
public:
    QG_COMPONENT(ButtonSelectorHandler)

    std::vector<Ref<ButtonHandler>> buttons; // entries may be empty

    void Focus(bool manual) override;
    void DeFocus() override;
    // Presses the sub-button at num; nothing for a bad index or an empty entry.
    void Press(int num) override;

    void RemapReferences(const ObjectMap& map) override;
};

// Plays an interface sound at the listener when the sound manager exists.
void PlayInterfaceSound(SoundEffectClip clip, float volume = ButtonHandler::SOUND_VOLUME);

} // namespace qg
