#include "progression/forge/gold_bar.h"

#include "core/records/player_stats.h"
#include "core/startup/main.h"
#include "engine/ui/ui_label.h"

#include <string>

namespace qg
{

namespace
{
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
    if (Main::Instance())
        write(goldLabel, goldLabelHiLite, Main::PlayerStats().money);
}

void GoldBar::UpdateSkillPoints()
{
    if (Main::Instance())
        write(skillPointsLabel, skillPointsLabelHiLite, Main::PlayerStats().skillPoints);
}

void GoldBar::UpdateKeys()
{
    if (Main::Instance())
        write(keysLabel, keysLabelHiLite, Main::PlayerStats().keys);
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
