/*
 * Copies the currency counts from PlayerStats into the bar's labels. Nothing here watches the
 * stats, so code that changes a count has to call the matching update, as the forge rows do after
 * a purchase.
 */
#include "progression/forge/gold_bar.h"

#include "core/context/scope.h"
#include "core/records/player_stats.h"
#include "engine/ui/widgets/ui_label.h"

#include <string>

namespace qg
{

namespace
{
// Either label may be missing; the other is still written, and both get the same text.
void write(const Ref<UiLabel>& label, const Ref<UiLabel>& hiLite, int value)
{
    for (const Ref<UiLabel>* l : {&label, &hiLite})
        if (*l)
            (*l)->SetText(std::to_string(value));
}
} // namespace

void GoldBar::UpdateAll()
{
    UpdateGold();
    UpdateSkillPoints();
    UpdateKeys();
}

void GoldBar::UpdateGold()
{
    // With no PlayerStats in scope the labels keep the text they had.
    if (const PlayerStats* stats = ScopeOf(*this).Get<PlayerStats>())
        write(goldLabel, goldLabelHiLite, stats->money);
}

void GoldBar::UpdateSkillPoints()
{
    if (const PlayerStats* stats = ScopeOf(*this).Get<PlayerStats>())
        write(skillPointsLabel, skillPointsLabelHiLite, stats->skillPoints);
}

void GoldBar::UpdateKeys()
{
    if (const PlayerStats* stats = ScopeOf(*this).Get<PlayerStats>())
        write(keysLabel, keysLabelHiLite, stats->keys);
}

void GoldBar::RemapReferences(const ObjectMap& map)
{
    map.Remap(gold);
    map.Remap(skillPoints);
    for (Ref<UiLabel>* label : {&goldLabel, &goldLabelHiLite, &skillPointsLabel, &skillPointsLabelHiLite,
                                &keysLabel, &keysLabelHiLite})
        map.Remap(*label);
}

} // namespace qg
