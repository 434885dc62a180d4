/*
 * Registers the statistic screen, its result rows and their thumbs, tying scene keys to members.
 * Handles and plain values bind directly, while the two sounds of a row arrive as text and pass
 * through a small converter first. Members that the screen code computes while it runs are left
 * out.
 */
#include "ui/screens/statistic_components.h"

#include "engine/assets/component_registry.h"
#include "engine/scene/game_object.h"
#include "engine/ui/widgets/ui_label.h"
#include "engine/ui/widgets/ui_sprite.h"
#include "ui/button_handler.h"
#include "ui/screens/statistic_result.h"
#include "ui/screens/statistic_screen.h"

namespace qg
{

namespace
{
// Turns a clip name into its enum value. The clip is written only when the name is known, so after
// an unknown name soundEffect keeps its default GUI_FORGEUPGRADE and the false result tells the
// registry that the text did not fit.
bool clipInto(SoundEffectClip& clip, std::string_view text)
{
    std::optional<SoundEffectClip> value = SoundEffect::FromName(text);
    if (value)
        clip = *value;
    return value.has_value();
}
} // namespace

void RegisterStatisticComponents(ComponentRegistry& registry)
{
    registry.Register<StatisticScreen>("StatisticScreen")
        .Reference("shopButton", &StatisticScreen::shopButton)
        .Reference("continueButton", &StatisticScreen::continueButton)
        .Reference("skipButton", &StatisticScreen::skipButton)
        .Reference("headline", &StatisticScreen::headline)
        .ReferenceList("results", &StatisticScreen::results)
        .Reference("victoryThumb", &StatisticScreen::victoryThumb)
        .Reference("victoryNum", &StatisticScreen::victoryNum)
        .Reference("roundsLabel", &StatisticScreen::roundsLabel)
        .ReferenceList("victoryThumbs", &StatisticScreen::victoryThumbs)
        .ReferenceList("progressMarker", &StatisticScreen::progressMarker)
        .Reference("progressHolder", &StatisticScreen::progressHolder);
    // showThumbs and timeout have no key because StatisticResult::Init and ShowThumbs set them
    // before they are read.
    registry.Register<StatisticResult>("StatisticResult")
        .Reference("label", &StatisticResult::label)
        .Reference("labelHiLite", &StatisticResult::labelHiLite)
        .Reference("valueLabel", &StatisticResult::valueLabel)
        .Reference("thumbContainer", &StatisticResult::thumbContainer)
        .ReferenceList("thumbs", &StatisticResult::thumbs)
        .Property("soundEffect",
                  [](StatisticResult& r, std::string_view t) { return clipInto(r.soundEffect, t); })
        .Property("additionalSound",
                  [](StatisticResult& r, std::string_view t) { return clipInto(r.additionalSound, t); })
        .Field("isRunes", &StatisticResult::isRunes);
    // achieved, hidden, animated and delay are run-time state, written by the Init overloads and
    // by Show; a scene sets just the two handles and the tween time.
    registry.Register<StatisticResultThumb>("StatisticResultThumb")
        .Reference("thumb", &StatisticResultThumb::thumb)
        .Reference("thumbLabel", &StatisticResultThumb::thumbLabel)
        .Field("tweenDuration", &StatisticResultThumb::tweenDuration);
}

} // namespace qg
