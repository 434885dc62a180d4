#pragma once

#include "core/records/writable.h"
#include "engine/core/event.h"
#include "engine/platform/screen.h"

#include <functional>
#include <string>

namespace qg
{

class SaveGame;

enum class InputScheme
{
    None = 0,
    Touch = 1,
    Gamepad = 2,
    MouseAndKeyboard = 3
};

// The player's saved settings, the build's platform switches and the values
// the display derives from the screen.
class Options : public Writable
{
public:
    enum class Quality
    {
        Low = 1,
        High = 2,
        Fantastic = 3
    };
    enum class Display
    {
        Default = 0,
        Phone = 1,
        Tablet = 2,
        Console = 3
    };
    enum class Aspect
    {
        Wide = 0,
        Narrow = 1
    };
    enum class CameraShakeSetting
    {
        Off = 0,
        Low = 1,
        High = 2
    };

    static constexpr int GuiHeightWide = 320;
    static constexpr int GuiHeightNarrow = 360;

    explicit Options(SaveGame& saveGame);

    // Saved settings; the options screen writes them directly and raises
    // soundVolumeChanged itself.
    bool musicEnabled = true;
    float musicVol = 0.5f;
    bool soundEnabled = true;
    float soundVol = 1.0f;
    Quality qualitySetting = Quality::Fantastic;
    Display displaySetting = Display::Phone;
    bool VignetteEnabled = false;
    bool analogStickIsFixed = true;
    CameraShakeSetting cameraShakeSetting = CameraShakeSetting::High;
    Aspect displayAspect = Aspect::Wide; // not written by the game

    Event<> soundVolumeChanged;
    Event<> inputSchemeChanged;

    bool MusicEnabled() const { return musicEnabled; }
    void SetMusicEnabled(bool value);
    bool SoundEnabled() const { return soundEnabled; }
    void SetSoundEnabled(bool value);
    // 0 while the matching switch is off.
    float MusicVol() const { return musicEnabled ? musicVol : 0.0f; }
    void SetMusicVol(float value);
    float SoundVol() const { return soundEnabled ? soundVol : 0.0f; }
    void SetSoundVol(float value);
    bool AnalogStickIsFixed() const { return analogStickIsFixed; }
    void SetAnalogStickIsFixed(bool value) { analogStickIsFixed = value; }
    CameraShakeSetting CameraShake() const { return cameraShakeSetting; }
    void SetCameraShake(CameraShakeSetting value) { cameraShakeSetting = value; }
    qg::InputScheme InputScheme() const { return inputScheme; }
    void SetInputScheme(qg::InputScheme scheme);

    // The game data reader's language.
    static const std::string& Language();
    // Takes only codes of Props::LANGUAGES. A new code refreshes the localised
    // descriptions through RefreshDescriptions (attributes, weapons, skills,
    // sets, in that order) and then the fonts through UpdateFonts.
    void SetLanguage(const std::string& code);
    std::function<void()> RefreshDescriptions;
    std::function<void()> UpdateFonts;

    // Selects the quality level "Mobile" + the setting's name unless it is
    // current and force is false; below Fantastic the vignette goes off.
    void ApplyQualityLevel(bool force);
    static std::string QualityName(Quality quality);

    // Build switches.
    static constexpr bool IsMobilePlatform = true;
    static constexpr bool HasTouchControls = true;
    static constexpr bool UseController = false;
    static constexpr bool IsWinMacLinux = false;
    static std::string ControlType() { return "mobile"; }

    // From the screen's size and density.
    static Display MobilePlatformDisplayPreset(const ScreenInfo& screen = Screen::Info());
    static Aspect DisplayAspect(const ScreenInfo& screen = Screen::Info());
    static float GuiElementScale(const ScreenInfo& screen = Screen::Info());

    void WriteToXml(SaveWriter& writer) override;
    void ReadFromXml(SaveReader& reader) override;
    void Reset() override;
    std::string GetWritableType() const override { return "Options"; }

private:
    static const SavedAttributes<Options>& savedAttributes();

    qg::InputScheme inputScheme = qg::InputScheme::Touch;
};

} // namespace qg
