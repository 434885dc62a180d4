/*
 * Holds the player's settings, saves them through one table of attributes, and derives display
 * values from the screen's size and density. The sound setters raise an event, while a change of
 * language runs the hooks for texts and fonts. Loaded values go into the fields without the
 * setters, except the language, and the quality setting reaches the platform only through
 * ApplyQualityLevel.
 */
#include "core/records/options.h"

#include "core/records/save_game.h"
#include "core/records/saved_attributes.h"
#include "core/data/xpath_helper.h"
#include "engine/core/log.h"
#include "engine/platform/quality_levels.h"

#include <algorithm>
#include <cmath>

namespace qg
{

namespace
{
// Divides by the density, so callers must rule out 0 first, as both do. A screen of 2400 x 1800 at
// 300 dpi is 8 by 6 inches and gives 10.
float diagonalInches(const ScreenInfo& screen)
{
    float w = float(screen.width) / screen.dpi;
    float h = float(screen.height) / screen.dpi;
    return std::sqrt(w * w + h * h);
}

using Saved = SavedAttributes<Options>;

// Volumes from the file are kept within 0..1; NaN counts as silence.
Saved::Attribute volume(const char* name, float Options::*member)
{
    return saved::Custom<Options>(
        name, [member](const Options& o, SaveWriter& w, const char* n) { w.WriteAttribute(n, o.*member); },
        [member](const Options&, const SaveReader& r, const char* n) -> Saved::Apply
        {
            float value = r.RequireFloat(n);
            // NaN is tested first because its comparisons are all false, so clamp would hand it
            // through unchanged.
            value = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
            return [member, value](Options& o) { o.*member = value; };
        });
}

// An enumeration value from the file, when it is one of the enumeration's.
template <class E> Saved::Attribute enumeration(const char* name, E Options::*member, int low, int high)
{
    return saved::Custom<Options>(
        name, [member](const Options& o, SaveWriter& w, const char* n) { w.WriteAttribute(n, int(o.*member)); },
        [member, low, high](const Options& o, const SaveReader& r, const char* n) -> Saved::Apply
        {
            // A missing or out-of-range value yields an empty function, and the option keeps what
            // it has.
            if (!r.HasAttribute(n))
                return {};
            int value = r.RequireInt(n);
            // The only check before the cast, so low and high must be the enumeration's first and
            // last values with no gaps between them: a quality of 4 is refused against 1 to 3.
            if (value < low || value > high)
            {
                LogWarning(std::string("Options: '") + n + "' " + std::to_string(value) + " is out of range; kept " +
                           std::to_string(int(o.*member)));
                return {};
            }
            return [member, value](Options& o) { o.*member = E(value); };
        });
}
} // namespace

const SavedAttributes<Options>& Options::savedAttributes()
{
    using saved::Missing;
    static const Saved table = {
        saved::Value("music", &Options::musicEnabled, Missing::Keeps),
        volume("musicVol", &Options::musicVol),
        saved::Value("sound", &Options::soundEnabled, Missing::Keeps),
        volume("soundVol", &Options::soundVol),
        enumeration("quality", &Options::qualitySetting, 1, 3),
        enumeration("display", &Options::displaySetting, 0, 3),
        saved::Value("vignette", &Options::VignetteEnabled, Missing::Keeps),
        saved::Custom<Options>(
            "language", [](const Options&, SaveWriter& w, const char* n) { w.WriteAttribute(n, Language()); },
            [](const Options&, const SaveReader& r, const char* n) -> Saved::Apply
            {
                // The language lives in the game data reader and not in a field here, so loading
                // it goes through SetLanguage and its hooks.
                auto language = r.GetAttribute(n);
                if (!language)
                    return {};
                return [code = *language](Options& o) { o.SetLanguage(code); };
            }),
        saved::Value("analogStick", &Options::analogStickIsFixed, Missing::Keeps),
        enumeration("cameraShake", &Options::cameraShakeSetting, 0, 2),
    };
    return table;
}

Options::Options(SaveGame& saveGame)
{
    // The screen gives the starting value; a valid one from the save replaces it on loading.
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
    // Unlike the sound setters, this raises its event only on a real change.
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
    // The reader must switch before the hooks run, since they fetch their texts in its language. A
    // refused code ends here and leaves everything as it was.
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
    // Levels are found by name, High as "MobileHigh". When no level has that name none is
    // selected, but the vignette rule below still applies.
    const std::string wanted = "Mobile" + QualityName(qualitySetting);
    const auto& names = QualityLevels::Names();
    for (int i = 0; i < int(names.size()); ++i)
        if (names[size_t(i)] == wanted)
        {
            if (i != QualityLevels::Current() || force)
                QualityLevels::Set(i, true);
            break;
        }
    // This only switches the vignette off; going back to Fantastic does not bring it back.
    if (qualitySetting != Quality::Fantastic)
        VignetteEnabled = false;
}

Options::Display Options::MobilePlatformDisplayPreset(const ScreenInfo& screen)
{
    // Without a density the size in inches cannot be worked out, so the screen counts as a phone.
    if (screen.dpi == 0.0f)
        return Display::Phone;
    return diagonalInches(screen) >= 10.0f ? Display::Tablet : Display::Phone;
}

Options::Aspect Options::DisplayAspect(const ScreenInfo& screen)
{
    if (screen.height <= 0)
        return Aspect::Wide;
    // 4:3 (1.33) is narrow and 3:2 (1.5) already wide. The casts keep the fraction that
    // whole-number division would drop.
    return float(screen.width) / float(screen.height) < 1.4921875f ? Aspect::Narrow : Aspect::Wide;
}

float Options::GuiElementScale(const ScreenInfo& screen)
{
    if (screen.dpi == 0.0f)
        return 1.0f;
    if (diagonalInches(screen) < 10.0f)
        return 1.0f;
    // From a 10-inch diagonal up, taller screens get smaller elements: a height of 6 inches gives
    // about 0.66, one of 8.7 inches 0.5.
    return 1.0f - 0.5f * (float(screen.height) / screen.dpi / 8.7f);
}

void Options::WriteToXml(SaveWriter& writer)
{
    writer.WriteStartElement(GetWritableType());
    savedAttributes().Write(*this, writer);
    writer.WriteEndElement();
}

void Options::ReadFromXml(SaveReader& reader)
{
    savedAttributes().Read(*this, reader);
    // The element is written with attributes alone, so there are no children to read after this.
    reader.ReadStartElement(GetWritableType());
}

void Options::Reset()
{
    // Only the volumes are reset; the switches, quality and language stay, and no event is raised.
    musicVol = 1.0f;
    soundVol = 1.0f;
}

} // namespace qg
