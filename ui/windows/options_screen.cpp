/*
 * Connects the options widgets to the stored settings in both directions. Start wires the buttons,
 * writes the texts, shows the current values and only then listens to the sliders. Most handlers
 * change Options and then call UpdateElements, which redraws the widgets from it, so the widgets
 * hold no state that counts. Leaving through back or credits saves. Whether a level is running
 * decides if the language can be applied, if the credits are offered and where back leads.
 */
#include "ui/windows/options_screen.h"

#include "core/context/scope.h"
#include "core/data/xpath_helper.h"
#include "core/records/player_stats.h"
#include "core/records/save_game.h"
#include "core/state/screen_flow.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/ui/widgets/ui_label.h"
#include "engine/ui/widgets/ui_slider.h"
#include "engine/ui/widgets/ui_sprite.h"
#include "ui/back_action.h"
#include "ui/button_control.h"
#include "ui/button_handler.h"
#include "ui/windows/language_selector.h"
#include "ui/windows/window_texts.h"
#include "units/camera/gameplay_cam.h"
#include "world/services/level_driver.h"

#include <algorithm>

namespace qg
{

namespace
{
using Quality = Options::Quality;
using Shake = Options::CameraShakeSetting;
using Screens = ScreenFlow::Screens;

const Color GREY(0.5f, 0.5f, 0.5f, 1.0f);

void setShown(Component* c, bool shown)
{
    if (c)
        c->GetGameObject()->SetActive(shown);
}

void setPressed(ButtonHandler* button, bool pressed)
{
    if (button)
        button->SetSprite(pressed ? "button_pressed" : "button_dark", true, true, true, true);
}

// Replaces the button's single click handler, so wiring a button twice keeps the later action.
void wire(ButtonHandler* button, std::function<void()> action)
{
    if (button)
        button->OnClickEvent = std::move(action);
}

// Adds a listener instead of replacing one, so call it once per toggle. A toggle without a
// ButtonControl on its own object simply gets no sideways input.
void onHorizontal(ButtonHandler* toggle, std::function<void(float)> action)
{
    if (toggle)
        if (ButtonControl* control = toggle->GetGameObject()->GetComponent<ButtonControl>())
            control->OnHorizontal.Add(std::move(action));
}
} // namespace

void OptionsScreen::Start()
{
    // Set before anything else, since the language and credits buttons below and ClickedBack()
    // depend on it.
    inLevel = bool(ScopeOf(*this).Find<LevelDriver>());
    wire(backButton.Get(), [this] { ClickedBack(); });
    wire(creditsButton.Get(), [this] { ClickedCredits(); });
    wire(musicToggle.Get(), [this] { ToggleMusic(); });
    onHorizontal(musicToggle.Get(), [this](float amount) { ChangeMusicVol(amount); });
    wire(soundToggle.Get(), [this] { ToggleSound(); });
    onHorizontal(soundToggle.Get(), [this](float amount) { ChangeSoundVol(amount); });
    wire(qualityLowButton.Get(), [this] { ChangeQuality(Quality::Low); });
    wire(qualityHighButton.Get(), [this] { ChangeQuality(Quality::High); });
    wire(qualityFantasticButton.Get(), [this] { ChangeQuality(Quality::Fantastic); });
    wire(vignetteToggle.Get(), [this] { ToggleVignette(); });
    if (ButtonHandler* apply = languageApply.Get())
    {
        // Applying a language reloads the screen, so inside a level the button is disabled and
        // gets no handler.
        if (inLevel)
            apply->SetEnable(false, false);
        else
            apply->OnClickEvent = [this] { ClickedLanguageApply(); };
    }
    wire(analogStickFixed.Get(), [this] { ClickedAnalogStickFixed(); });
    wire(analogStickDetached.Get(), [this] { ClickedAnalogStickDetached(); });
    wire(camShakeLow.Get(), [this] { ClickedCamShakeLow(); });
    wire(camShakeHigh.Get(), [this] { ClickedCamShakeHigh(); });

    const Context& scope = ScopeOf(*this);
    XpathHelper* texts = scope.Get<XpathHelper>();
    PlayerStats* stats = scope.Get<PlayerStats>();
    // Both are needed: the labels read the texts, and the review button at the end of this block
    // reads the stats.
    if (texts && stats)
    {
        XpathHelper& xpath = *texts;
        // Moves the shared text helper to the options texts; the GetLang calls below read from
        // there, so nothing in between may move it elsewhere.
        GoToTexts(xpath, "options");
        std::pair<UiLabel*, const char*> labels[] = {{audioHeadline.Get(), "AudioHeadline"},
                                                     {musicLabel.Get(), "MusicLabel"},
                                                     {soundLabel.Get(), "SoundLabel"},
                                                     {graphicsHeadline.Get(), "GraphicsHeadline"},
                                                     {qualityLabel.Get(), "QualityLabel"},
                                                     {vignetteLabel.Get(), "VignetteLabel"},
                                                     {languageHeadline.Get(), "LanguageHeadline"},
                                                     {languageLabel.Get(), "LanguageLabel"},
                                                     {analogStickLabel.Get(), "AnalogStickLabel"},
                                                     {camShakeLabel.Get(), "CameraShakeLabel"}};
        for (auto& [label, element] : labels)
            if (label)
                label->SetText(xpath.GetLang(element));
        std::pair<ButtonHandler*, const char*> buttons[] = {
            {qualityLowButton.Get(), "QualityLow"},
            {qualityHighButton.Get(), "QualityHigh"},
            {qualityFantasticButton.Get(), "QualityFantastic"},
            {analogStickFixed.Get(), "AnalogStickFixed"},
            {analogStickDetached.Get(), "AnalogStickDetached"},
            {camShakeLow.Get(), "CameraShakeLow"},
            {camShakeHigh.Get(), "CameraShakeHigh"},
            {backButton.Get(), "BackButton"}};
        for (auto& [button, element] : buttons)
            LabelButton(button, xpath.GetLang(element));
        // Inside a level the credits are hidden, as opening them would change the screen and leave
        // the level.
        if (inLevel)
            setShown(creditsButton.Get(), false);
        else
            LabelButton(creditsButton.Get(), xpath.GetLang("CreditsButton"));

        if (ButtonHandler* review = cheatButton.Get())
        {
            // Until the mode is active the button is wired but hidden, and ClickedRevealReview()
            // brings it up. Once active, it is shown at once in its used state.
            if (!stats->cheatModeActive)
            {
                review->OnClickEvent = [this] { ClickedReviewMode(); };
                setShown(review, false);
            }
            else
                showReviewMode();
        }
    }
    wire(revealUnlockAll.Get(), [this] { ClickedRevealReview(); });

    // The camera-shake row is never shown; its saved value stays in effect.
    if (camShakeLabel)
        if (Transform* row = camShakeLabel->GetTransform()->Parent())
            if (Transform* rowParent = row->Parent())
                rowParent->GetGameObject()->SetActive(false);

    // The sliders get their first values before their listeners are attached, so these values
    // can't come back as changes made by the player.
    UpdateElements();
    if (musicSlider)
        musicSlider->OnValueChange.Add([this](float value) { MusicVolChanged(value); });
    if (soundSlider)
        soundSlider->OnValueChange.Add([this](float value) { SoundVolChanged(value); });
}

void OptionsScreen::Update()
{
    Input& input = Input::Global();
    // Counts on release, so holding the key down adds one press, not one per frame.
    if (input.GetKeyUp(REVEAL_KEY))
        ClickedRevealReview();
    if (BackPressed(input))
        ClickedBack();
}

// Redraws the widgets from Options and changes no setting itself. Handlers call it after each
// change, even a refused one, so pressed sprites and check marks match what is stored.
void OptionsScreen::UpdateElements()
{
    Options* settings = ScopeOf(*this).Get<Options>();
    if (!settings)
        return;
    Options& options = *settings;
    setShown(musicCheck.Get(), options.musicEnabled);
    // Music that is off shows as 0 while musicVol keeps its value, so switching it on again brings
    // the old volume back to the slider.
    if (musicSlider)
        musicSlider->SetValue(options.musicEnabled ? options.musicVol : 0.0f);
    setShown(soundCheck.Get(), options.soundEnabled);
    if (soundSlider)
        soundSlider->SetValue(options.soundEnabled ? options.soundVol : 0.0f);

    setPressed(qualityLowButton.Get(), options.qualitySetting == Quality::Low);
    setPressed(qualityHighButton.Get(), options.qualitySetting == Quality::High);
    setPressed(qualityFantasticButton.Get(), options.qualitySetting == Quality::Fantastic);

    // The vignette can be switched only at the Fantastic quality; below that its label is grey and
    // its toggle disabled. The check mark still shows the stored choice, which a change of quality
    // leaves alone.
    bool fantastic = options.qualitySetting == Quality::Fantastic;
    if (vignetteLabel)
        vignetteLabel->color = fantastic ? Color::White() : GREY;
    if (vignetteToggle)
        vignetteToggle->SetEnable(fantastic, true);
    setShown(vignetteCheck.Get(), options.VignetteEnabled);

    setPressed(analogStickFixed.Get(), options.analogStickIsFixed);
    setPressed(analogStickDetached.Get(), !options.analogStickIsFixed);
    setPressed(camShakeLow.Get(), options.cameraShakeSetting == Shake::Low);
    setPressed(camShakeHigh.Get(), options.cameraShakeSetting == Shake::High);
}

void OptionsScreen::ToggleMusic()
{
    Options* settings = ScopeOf(*this).Get<Options>();
    if (!settings)
        return;
    Options& options = *settings;
    options.musicEnabled = !options.musicEnabled;
    // The flag is written directly, so the event is raised by hand. Music and sound share this one
    // event.
    options.soundVolumeChanged.Raise();
    UpdateElements();
}

void OptionsScreen::ChangeMusicVol(float amount)
{
    const Options* settings = ScopeOf(*this).Get<Options>();
    if (!settings)
        return;
    const Options& options = *settings;
    // One unit of input is a tenth of the range: an amount of 1 takes 0.5 to 0.6, and -1 takes
    // 0.05 to -0.05, which is clamped to 0 and so switches the music off. Music that is off counts
    // from 0, so the first step up starts at 0.1 and not at the remembered volume.
    MusicVolChanged(
        std::clamp(amount / 10.0f + (options.musicEnabled ? options.musicVol : 0.0f), 0.0f, 1.0f));
}

void OptionsScreen::MusicVolChanged(float newVal)
{
    Options* settings = ScopeOf(*this).Get<Options>();
    if (!settings)
        return;
    Options& options = *settings;
    options.SetMusicVol(newVal);
    // A volume of 0 counts as off and anything above it as on, so dragging the slider up also
    // switches the music on.
    options.SetMusicEnabled(newVal > 0.0f);
    UpdateElements();
}

void OptionsScreen::ToggleSound()
{
    Options* settings = ScopeOf(*this).Get<Options>();
    if (!settings)
        return;
    Options& options = *settings;
    // soundVol is left alone, so the volume returns when the sound is switched on again.
    options.soundEnabled = !options.soundEnabled;
    options.soundVolumeChanged.Raise();
    UpdateElements();
}

void OptionsScreen::ChangeSoundVol(float amount)
{
    const Options* settings = ScopeOf(*this).Get<Options>();
    if (!settings)
        return;
    const Options& options = *settings;
    // Works like ChangeMusicVol(): at 0.9 an amount of 2 would give 1.1, which is clamped to 1.
    SoundVolChanged(
        std::clamp(amount / 10.0f + (options.soundEnabled ? options.soundVol : 0.0f), 0.0f, 1.0f));
}

void OptionsScreen::SoundVolChanged(float newVal)
{
    Options* settings = ScopeOf(*this).Get<Options>();
    if (!settings)
        return;
    Options& options = *settings;
    options.SetSoundVol(newVal);
    // As with music, the slider's position also decides whether sound is on.
    options.SetSoundEnabled(newVal > 0.0f);
    UpdateElements();
}

void OptionsScreen::ChangeQuality(Options::Quality quality)
{
    Options* settings = ScopeOf(*this).Get<Options>();
    if (!settings)
        return;
    Options& options = *settings;
    // The quality level is applied only when it really changes; picking the current one just
    // redraws the buttons.
    if (quality != options.qualitySetting)
    {
        options.qualitySetting = quality;
        options.ApplyQualityLevel(true);
    }
    UpdateElements();
}

void OptionsScreen::ToggleVignette()
{
    Options* settings = ScopeOf(*this).Get<Options>();
    if (!settings)
        return;
    Options& options = *settings;
    // Only stores the choice. Inside a level the camera takes it up in ClickedBack().
    options.VignetteEnabled = !options.VignetteEnabled;
    UpdateElements();
}

void OptionsScreen::ClickedAnalogStickFixed()
{
    if (Options* options = ScopeOf(*this).Get<Options>())
        options->SetAnalogStickIsFixed(true);
    // Redraws the fixed and detached buttons together, as both show the same flag and exactly one
    // appears pressed.
    UpdateElements();
}

void OptionsScreen::ClickedAnalogStickDetached()
{
    if (Options* options = ScopeOf(*this).Get<Options>())
        options->SetAnalogStickIsFixed(false);
    UpdateElements();
}

void OptionsScreen::ClickedCamShakeLow()
{
    if (Options* options = ScopeOf(*this).Get<Options>())
        options->SetCameraShake(Shake::Low);
    // The low and high buttons both follow the one stored setting, so choosing either releases the
    // other.
    UpdateElements();
}

void OptionsScreen::ClickedCamShakeHigh()
{
    if (Options* options = ScopeOf(*this).Get<Options>())
        options->SetCameraShake(Shake::High);
    UpdateElements();
}

void OptionsScreen::ClickedLanguageApply()
{
    const Context& scope = ScopeOf(*this);
    Options* options = scope.Get<Options>();
    ScreenFlow* screens = scope.Get<ScreenFlow>();
    // Without any one of these nothing happens, so the language is never changed without the
    // reload that shows it.
    if (!options || !screens || !languageSelector)
        return;
    // Set before the reload, because Start() writes the labels just once and the new screen has to
    // find the new language already in place.
    options->SetLanguage(languageSelector->Language());
    screens->ReloadScreen();
}

void OptionsScreen::ClickedBack()
{
    const Context& scope = ScopeOf(*this);
    SaveGame* saves = scope.Get<SaveGame>();
    ScreenFlow* screens = scope.Get<ScreenFlow>();
    // Checked before saving: if either is missing, the screen stays open and nothing is saved.
    if (!saves || !screens)
        return;
    // Settings are saved on leaving, not at each change, so dragging a slider doesn't write a save
    // at every step.
    saves->Save();
    // Outside a level the options are a screen of their own and lead back to the main menu. Inside
    // one they are a window over the running game, so closing is enough.
    if (!inLevel)
    {
        screens->ChangeScreen(Screens::MainMenu);
        return;
    }
    // The toggle only stored the vignette setting, so the level's camera is told of it before the
    // window closes. Without a camera this step is skipped.
    if (auto cam = ScopeOf(*this).Find<GameplayCam>())
        cam->ApplyVignetteSetting();
    Close();
}

void OptionsScreen::ClickedCredits()
{
    const Context& scope = ScopeOf(*this);
    SaveGame* saves = scope.Get<SaveGame>();
    ScreenFlow* screens = scope.Get<ScreenFlow>();
    if (!saves || !screens)
        return;
    // Saved first, as changing the screen leaves this one behind along with its back button.
    saves->Save();
    screens->ChangeScreen(Screens::Credits);
}

void OptionsScreen::ClickedRevealReview()
{
    // The key and the reveal button share this counter, which is not reset here. The test is
    // strictly greater, so the button appears one press after the limit: with a limit of 5, on the
    // sixth.
    ++debugRevealReview;
    if (debugRevealReview > REVEAL_PRESSES)
        setShown(cheatButton.Get(), true);
}

void OptionsScreen::ClickedReviewMode()
{
    // The stats change first; the button then takes the same look that Start() gives it when the
    // mode is already active.
    if (PlayerStats* stats = ScopeOf(*this).Get<PlayerStats>())
        stats->Cheat();
    showReviewMode();
}

// Shared by Start() and ClickedReviewMode(). It shows the button itself, so it works whether or
// not the button was revealed, and then disables and dims it to mark the mode as on.
void OptionsScreen::showReviewMode()
{
    ButtonHandler* review = cheatButton.Get();
    if (!review)
        return;
    setShown(review, true);
    review->SetEnable(false, true);
    LabelButton(review, REVIEW_MODE_TEXT);
    if (UiSprite* sprite = review->GetGameObject()->GetComponentInChildren<UiSprite>(true))
        sprite->SetAlpha(0.3f);
}

void OptionsScreen::saveSettings()
{
    if (SaveGame* saves = ScopeOf(*this).Get<SaveGame>())
        saves->Save();
}

// The labels, buttons and sprites go through lists of pointers to the fields, so the fields
// themselves are updated and not copies. A new Ref needs a place in one of them or a line of its
// own.
void OptionsScreen::RemapReferences(const ObjectMap& map)
{
    for (Ref<UiLabel>* l :
         {&audioHeadline, &musicLabel, &soundLabel, &graphicsHeadline, &qualityLabel, &vignetteLabel,
          &languageHeadline, &languageLabel, &analogStickLabel, &camShakeLabel})
        map.Remap(*l);
    for (Ref<ButtonHandler>* b :
         {&musicToggle, &soundToggle, &qualityLowButton, &qualityHighButton, &qualityFantasticButton,
          &vignetteToggle, &languageApply, &analogStickFixed, &analogStickDetached, &camShakeLow,
          &camShakeHigh, &backButton, &creditsButton, &cheatButton, &revealUnlockAll})
        map.Remap(*b);
    for (Ref<UiSprite>* s : {&musicCheck, &soundCheck, &vignetteCheck})
        map.Remap(*s);
    map.Remap(musicSlider);
    map.Remap(soundSlider);
    map.Remap(languageSelector);
}

} // namespace qg
