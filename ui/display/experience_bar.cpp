/*
 * Shows one CharacterLevel's progress and number, redrawn when experience is gained instead of
 * every frame. Awake follows the hero's level if it can be found; Follow moves the subscription to
 * another.
 */
#include "ui/display/experience_bar.h"

#include "core/context/scope.h"
#include "core/records/character_level.h"
#include "core/records/character_stats_manager.h"
#include "engine/ui/widgets/ui_label.h"
#include "engine/ui/widgets/ui_sprite.h"

#include <string>

namespace qg
{

void ExperienceBar::Awake()
{
    if (auto character = ScopeOf(*this).Find<CharacterStatsManager>())
    {
        Follow(&character->Level());
        // Set after Follow, which clears the flag.
        followsHeroLevel = true;
    }
}

void ExperienceBar::OnDestroy()
{
    // The hero's level goes with the main object, which may already be gone.
    if (followsHeroLevel && !ScopeOf(*this).Find<CharacterStatsManager>())
        level = nullptr;
    Follow(nullptr);
}

// Null stops following and leaves the last values on display. The raw pointer is used again to
// unsubscribe, so a level passed in must outlive the bar or be replaced first.
void ExperienceBar::Follow(CharacterLevel* next)
{
    followsHeroLevel = false;
    if (level)
        level->experienceGained.Remove(gained);
    level = next;
    gained = 0;
    if (!level)
        return;
    gained = level->experienceGained.Add([this] { UpdateDisplay(); });
    UpdateDisplay();
}

void ExperienceBar::UpdateDisplay()
{
    if (!level)
        return;
    if (bar)
        bar->fillAmount = level->Progress();
    if (levelText)
        levelText->SetText(std::to_string(level->Level()));
}

void ExperienceBar::RemapReferences(const ObjectMap& map)
{
    map.Remap(bar);
    map.Remap(levelText);
}

} // namespace qg
