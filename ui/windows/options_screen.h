#pragma once

#include "core/records/options.h"
#include "engine/core/handle.h"
#include "engine/input/key.h"
#include "engine/scene/object_map.h"
#include "ui/windows/window.h"

namespace qg
{

class ButtonHandler;
class LanguageSelector;
class UiLabel;
class UiSlider;
class UiSprite;

// The settings: the controller of the Options screen from the main menu and
// a window of the pause window in a level. Every change applies at once.
class OptionsScreen : public Window
{
public:
    QG_COMPONENT(OptionsScreen)

    Ref<UiLabel> audioHeadline;
    Ref<UiLabel> musicLabel;
    Ref<ButtonHandler> musicToggle;
    Ref<UiSprite> musicCheck;
    Ref<UiSlider> musicSlider;
    Ref<UiLabel> soundLabel;
    Ref<ButtonHandler> soundToggle;
    Ref<UiSprite> soundCheck;
    Ref<UiSlider> soundSlider;
    Ref<UiLabel> graphicsHeadline;
    Ref<UiLabel> qualityLabel;
    Ref<ButtonHandler> qualityLowButton;
    Ref<ButtonHandler> qualityHighButton;
    Ref<ButtonHandler> qualityFantasticButton;
    Ref<UiLabel> vignetteLabel;
    Ref<ButtonHandler> vignetteToggle;
    Ref<UiSprite> vignetteCheck;
    Ref<UiLabel> languageHeadline;
    Ref<UiLabel> languageLabel;
    Ref<LanguageSelector> languageSelector;
    Ref<ButtonHandler> languageApply;
    Ref<UiLabel> analogStickLabel;
    Ref<ButtonHandler> analogStickFixed;
    Ref<ButtonHandler> analogStickDetached;
    Ref<UiLabel> camShakeLabel;
    Ref<ButtonHandler> camShakeLow;
    Ref<ButtonHandler> camShakeHigh;
    Ref<ButtonHandler> backButton;
    Ref<ButtonHandler> creditsButton;
    Ref<ButtonHandler> cheatButton; // optional
    Ref<ButtonHandler> revealUnlockAll;
    int debugRevealReview = 0;

    // Presses of the hidden reveal (or releases of its key) before the
    // review-mode button shows.
    static constexpr int REVEAL_PRESSES = 7;
    static constexpr Key REVEAL_KEY = Key::F9;
    static constexpr const char* REVIEW_MODE_TEXT = "Review Mode ENABLED!\nDuring Review Mode progress will "
                                                    "not get saved!\nRestart game to exit Review Mode";

    void Start() override;
    void Update() override;
    void UpdateElements();

    void ToggleMusic();
    void ChangeMusicVol(float amount);
    void MusicVolChanged(float newVal);
    void ToggleSound();
    void ChangeSoundVol(float amount);
    void SoundVolChanged(float newVal);
    void ChangeQuality(Options::Quality quality);
    void ToggleVignette();
    void ClickedAnalogStickFixed();
    void ClickedAnalogStickDetached();
    void ClickedCamShakeLow();
    void ClickedCamShakeHigh();
    void ClickedLanguageApply();
    void ClickedBack();
    void ClickedCredits();
    void ClickedReviewMode();
    void ClickedRevealReview();
    // Writes the save file; nothing calls it.
    void saveSettings();

    void RemapReferences(const ObjectMap& map) override;

private:
    void showReviewMode();
    bool inLevel = false;
};

// Marks the options window's object; it has nothing else.
class OptionsWin : public Component
{
public:
    QG_COMPONENT(OptionsWin)
};

} // namespace qg
