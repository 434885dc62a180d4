#include "core/records/options.h"

#include "core/records/save_game.h"
#include "core/data/xpath_helper.h"
#include "engine/core/log.h"
#include "engine/platform/quality_levels.h"

#include <algorithm>
#include <cmath>

namespace qg
{

namespace
{
float diagonalInches(const ScreenInfo& screen)
{
    float w = float(screen.width) / screen.dpi;
    float h = float(screen.height) / screen.dpi;
    return std::sqrt(w * w + h * h);
}

// Volumes from the file are kept within 0..1; NaN counts as silence.
float clampVolume(float value)
{
    return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}

// An enumeration value from the file, when it is one of the enumeration's.
template <class E> void readEnum(SaveReader& reader, const char* name, E& field, int low, int high)
{
    if (!reader.HasAttribute(name))
        return;
    int value = reader.RequireInt(name);
    if (value < low || value > high)
    {
        LogWarning(std::string("Options: '") + name + "' " + std::to_string(value) +
                   " is out of range; kept " + std::to_string(int(field)));
        return;
    }
    field = E(value);
}

void readBool(SaveReader& reader, const char* name, bool& field)
{
    if (reader.HasAttribute(name))
        field = reader.RequireBool(name);
}
} // namespace

Options::Options(SaveGame& saveGame)
{
    displaySetting = MobilePlatformDisplayPreset();
    saveGame.AddToSaves(*this);
}

void Options::SetMusicEnabled(bool value)
{
    musicEnabled = value;
    soundVolumeChanged.Raise();
}

void Options::SetSoundEnabled(bool value)
{
    soundEnabled = value;
    soundVolumeChanged.Raise();
}

void Options::SetMusicVol(float value)
{
    musicVol = value;
    soundVolumeChanged.Raise();
}

void Options::SetSoundVol(float value)
{
    soundVol = value;
    soundVolumeChanged.Raise();
}

void Options::SetInputScheme(qg::InputScheme scheme)
{
    if (scheme == inputScheme)
        return;
    inputScheme = scheme;
    inputSchemeChanged.Raise();
}

const std::string& Options::Language()
{
    return XpathHelper::Language();
}

void Options::SetLanguage(const std::string& code)
{
    if (code == XpathHelper::Language())
        return;
    if (!XpathHelper::SetLanguage(code))
        return;
    if (RefreshDescriptions)
        RefreshDescriptions();
    if (UpdateFonts)
        UpdateFonts();
}

std::string Options::QualityName(Quality quality)
{
    switch (quality)
    {
    case Quality::Low:
        return "Low";
    case Quality::High:
        return "High";
    case Quality::Fantastic:
        return "Fantastic";
    }
    return "";
}

void Options::ApplyQualityLevel(bool force)
{
    const std::string wanted = "Mobile" + QualityName(qualitySetting);
    const auto& names = QualityLevels::Names();
    for (int i = 0; i < int(names.size()); ++i)
        if (names[size_t(i)] == wanted)
        {
            if (i != QualityLevels::Current() || force)
                QualityLevels::Set(i, true);
            break;
        }
    if (qualitySetting != Quality::Fantastic)
        VignetteEnabled = false;
}

Options::Display Options::MobilePlatformDisplayPreset(const ScreenInfo& screen)
{
    if (screen.dpi == 0.0f)
        return Display::Phone;
    return diagonalInches(screen) >= 10.0f ? Display::Tablet : Display::Phone;
}

Options::Aspect Options::DisplayAspect(const ScreenInfo& screen)
{
    if (screen.height <= 0)
        return Aspect::Wide;
    return float(screen.width) / float(screen.height) < 1.4921875f ? Aspect::Narrow : Aspect::Wide;
}

float Options::GuiElementScale(const ScreenInfo& screen)
{
    if (screen.dpi == 0.0f)
        return 1.0f;
    if (diagonalInches(screen) < 10.0f)
        return 1.0f;
    return 1.0f - 0.5f * (float(screen.height) / screen.dpi / 8.7f);
}

void Options::WriteToXml(SaveWriter& writer)
{
    writer.WriteStartElement(GetWritableType());
    writer.WriteAttribute("music", musicEnabled);
    writer.WriteAttribute("musicVol", musicVol);
    writer.WriteAttribute("sound", soundEnabled);
    writer.WriteAttribute("soundVol", soundVol);
    writer.WriteAttribute("quality", int(qualitySetting));
    writer.WriteAttribute("display", int(displaySetting));
    writer.WriteAttribute("vignette", VignetteEnabled);
    writer.WriteAttribute("language", Language());
    writer.WriteAttribute("analogStick", analogStickIsFixed);
    writer.WriteAttribute("cameraShake", int(cameraShakeSetting));
    writer.WriteEndElement();
}

void Options::ReadFromXml(SaveReader& reader)
{
    readBool(reader, "music", musicEnabled);
    musicVol = clampVolume(reader.RequireFloat("musicVol"));
    readBool(reader, "sound", soundEnabled);
    soundVol = clampVolume(reader.RequireFloat("soundVol"));
    readEnum(reader, "quality", qualitySetting, 1, 3);
    readEnum(reader, "display", displaySetting, 0, 3);
    readBool(reader, "vignette", VignetteEnabled);
    if (auto language = reader.GetAttribute("language"))
        SetLanguage(*language);
    readBool(reader, "analogStick", analogStickIsFixed);
    readEnum(reader, "cameraShake", cameraShakeSetting, 0, 2);
    reader.ReadStartElement(GetWritableType());
}

void Options::Reset()
{
    musicVol = 1.0f;
    soundVol = 1.0f;
}

} // namespace qg
