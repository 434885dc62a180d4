/*
 * Shows the random-level streak as a bar scaled along x with two numbers, once in Start.
 * StreakShare turns streak and target into the bar's scale, and the streak label is pushed along
 * with the bar's end. Without PlayerStats the widgets stay as they were set up.
 */
#include "progression/levelmenu/level_bonus_button.h"

#include "core/context/scope.h"
#include "core/records/player_stats.h"
#include "engine/scene/game_object.h"
#include "engine/ui/widgets/ui_label.h"
#include "ui/button_handler.h"

#include <algorithm>

namespace qg
{

void LevelBonusButton::RemapReferences(const ObjectMap& map)
{
    map.Remap(nameLabel);
    map.Remap(descriptionLabel);
    map.Remap(button);
}

float LevelBonusButtonRandom::StreakShare(int streak, int target)
{
    // A target of 0 from a damaged or old save would divide by zero.
    if (target <= 0)
        return 0.0f;
    return float(streak) / float(target);
}

void LevelBonusButtonRandom::Start()
{
    const PlayerStats* records = ScopeOf(*this).Get<PlayerStats>();
    if (!records)
        return;
    const PlayerStats& stats = *records;
    if (GameObject* bar = progressBar.Get())
    {
        Transform* t = &bar->GetTransform();
        float share = StreakShare(stats.RandomStreak(), stats.streakTarget);
        // An exact comparison works here, as a streak of 0 or a missing target gives exactly 0.
        if (share == 0.0f)
            bar->SetActive(false);
        else
        {
            Vec3 scale = t->LocalScale();
            // Scales the bar's full width in place, so this must run only once per bar. A streak
            // of 3 with a target of 12 turns a scale of 200 into 50.
            scale.x *= share;
            t->SetLocalScale(scale);
            if (UiLabel* label = descriptionLabel.Get())
            {
                Vec3 p = label->GetTransform()->LocalPosition();
                // Half the scaled width from the bar's centre is its right end; the label moves
                // there only if that lies further right than its own place.
                p.x = std::max(p.x, t->LocalPosition().x + scale.x * 0.5f);
                label->GetTransform()->SetLocalPosition(p);
            }
        }
    }
    if (descriptionLabel)
        descriptionLabel->SetText(std::to_string(stats.RandomStreak()));
    if (progressLevelLabel)
        progressLevelLabel->SetText(std::to_string(stats.streakTarget));
}

void LevelBonusButtonRandom::RemapReferences(const ObjectMap& map)
{
    LevelBonusButton::RemapReferences(map);
    map.Remap(progressBar);
    map.Remap(progressLevelLabel);
}

} // namespace qg
