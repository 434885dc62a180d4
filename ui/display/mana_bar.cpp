/*
 * Shows the hero's mana as the fill of a sprite and splits the bar with markers, one between every
 * two casts of the equipped skill. AwakeUnit subscribes to the mana events, which refresh the
 * fill, and to the equipping of skills, which rebuilds the markers. The stored handler ids let
 * leave undo both, on a new AwakeUnit or on destruction.
 */
#include "ui/display/mana_bar.h"

#include "core/context/scope.h"
#include "core/records/energy.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/widgets/ui_sprite.h"
#include "units/hero/player_spells.h"
#include "units/services/progression_services.h"

namespace qg
{

void ManaBar::AwakeUnit(PlayerSpells* spells)
{
    // Leaving first keeps a second call from subscribing twice, and it must come before
    // playerSpells is replaced, since the old mana is reached through it.
    leave();
    playerSpells.Reset(spells);
    if (spells)
    {
        Energy* mana = &spells->Mana();
        valueChanged = mana->onValueChanged.Add([this] { OnManaValueChanged(); });
        gotFull = mana->onGotFull.Add([this] { OnManaGotFull(); });
    }
    EmblemSkills* skills = ScopeOf(*this).Find<EmblemSkills>().Get();
    if (skills)
        skillEquipped = skills->AddSkillEquipped([this](EmblemSkill& skill) { SetMarkersForSkill(&skill); });
    SetMarkersForSkill(skills ? skills->CurrentEmblemSkill() : nullptr);
    UpdateElement();
}

void ManaBar::leave()
{
    if (PlayerSpells* spells = playerSpells.Get())
    {
        spells->Mana().onValueChanged.Remove(valueChanged);
        spells->Mana().onGotFull.Remove(gotFull);
    }
    playerSpells.Reset(nullptr);
    if (skillEquipped)
        if (auto skills = ScopeOf(*this).Find<EmblemSkills>())
            skills->RemoveSkillEquipped(skillEquipped);
    skillEquipped = 0;
}

void ManaBar::SetMarkersForSkill(const EmblemSkill* skill)
{
    if (skill)
        SetMarkersForSkill(skill->CastTimesPerFullMana(), skill->DoesCostManaOverTime());
    else
        SetMarkersForSkill(0, true);
}

void ManaBar::UpdateElement()
{
    PlayerSpells* spells = playerSpells.Get();
    // With a maximum of zero there is no proportion to show, so the last fill stays.
    if (bar && spells && spells->Mana().Max() > 0.0f)
        bar->fillAmount = spells->Mana().Proportion();
}

void ManaBar::SetMarkersForSkill(int n, bool costsManaOverTime)
{
    if (marker)
        marker->SetActive(false);
    GameObject* parent = markerParent.Get();
    if (!parent)
        return;
    Transform* holder = &parent->GetTransform();
    // Counts down to index 1 and so keeps child 0. Going backwards, detaching a child does not
    // shift those still to come.
    for (size_t c = holder->ChildCount(); c-- > 1;)
    {
        GameObject* child = holder->GetChild(c)->GetGameObject();
        child->GetTransform().SetParent(nullptr, false);
        Destroy(child);
    }
    if (costsManaOverTime || !marker)
        return;
    // Four casts need three markers, at 215 / 4 = 53.75, 107.5 and 161.25; with n at 0 or 1 the
    // loop adds none.
    for (int i = 1; i < n; ++i)
    {
        GameObject* copy = parent->GetWorld()->Instantiate(*marker, holder);
        copy->GetTransform().SetLocalPosition({BAR_LENGTH / float(n) * float(i), 0.0f, 0.0f});
        copy->GetTransform().SetLocalScale(marker->GetTransform().LocalScale());
        copy->SetActive(true);
    }
}

void ManaBar::RemapReferences(const ObjectMap& map)
{
    map.Remap(bar);
    map.Remap(markerParent);
    map.Remap(marker);
}

} // namespace qg
