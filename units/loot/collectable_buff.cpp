/*
 * Gives an emblem pick-up its skills, its discovery notice and its timed effect. Init turns the
 * popup name into three skill pointers, which the other methods test because they stay null when
 * the lookup fails. CollectingObject::CollectFrom calls Discover and, on true,
 * ShowDiscoverNotification. activateEffect marks the use and sets the flag and start time that
 * CurLifeTime reads.
 */
#include "units/loot/collectable_buff.h"

#include "core/context/scope.h"
#include "core/data/xpath_helper.h"
#include "core/helpers/custom_time.h"
#include "core/sound/audio_handler.h"
#include "core/sound/sound_manager.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "units/buffs/buffable_object.h"
#include "units/buffs/emblem_life_time.h"
#include "units/loot/collecting_object.h"
#include "units/services/progression_services.h"
#include "units/services/ui_services.h"

namespace qg
{

void CollectableBuff::Init()
{
    std::string category;
    if (xmlPopupName == "emblemFire")
        category = "fire";
    else if (xmlPopupName == "emblemIce")
        category = "ice";
    else if (xmlPopupName == "emblemVampire")
        category = "vampire";
    auto skills = ScopeOf(*this).Find<EmblemSkills>();
    if (category.empty() || !skills)
    {
        LogWarning("No Skill found for " + xmlPopupName);
        return;
    }
    // The category is the key's prefix: emblemIce becomes ice and asks for ice_effect, ice_strike
    // and ice_ultimate.
    skill = skills->GetEmblemSkill(category + "_effect");
    skillStrike = skills->GetEmblemSkill(category + "_strike");
    skillUltimate = skills->GetEmblemSkill(category + "_ultimate");
}

bool CollectableBuff::LearnedUlti() const
{
    return skillUltimate && skillUltimate->Learned();
}

float CollectableBuff::CurLifeTime() const
{
    return activated ? CustomTime::RealtimeSinceStartup() - activatedTime : 0.0f;
}

bool CollectableBuff::Discover()
{
    // An effect skill already known ends it here, so a second emblem of the kind shows no notice.
    if (!skill || skill->Discovered())
        return false;
    skill->Discover(true);
    if (skillStrike)
        skillStrike->Discover(false);
    if (skillUltimate)
        skillUltimate->Discover(false);
    return true;
}

void CollectableBuff::ShowDiscoverNotification()
{
    auto display = ScopeOf(*this).Find<LevelDisplay>();
    auto data = ScopeOf(*this).Find<XpathHelper>();
    if (!display || !skill)
        return;
    std::string message;
    if (data)
    {
        data->Reset();
        message = data->GetLang("ingameGui/notifications/emblemDiscovered");
    }
    display->ShowNotification(skill->Name(), message);
}

void CollectableBuff::activateEffect(CollectingObject& user)
{
    showNotification(user);
    BuffableObject* own = GetGameObject()->GetComponent<BuffableObject>();
    if (BuffableObject* hero = user.GetGameObject()->GetComponentInParent<BuffableObject>(); hero && own)
    {
        // The lifetime goes onto the emblem's own buffs before they are started on the hero. When
        // either side lacks a BuffableObject, both steps are left out and the emblem still counts
        // as activated.
        maxLifeTime = ApplyEmblemLifeTime(*own);
        own->CheckSourceBuffByUse(*hero);
    }
    activated = true;
    activatedTime = CustomTime::RealtimeSinceStartup();
    if (audioHandler)
        audioHandler->Play(SoundType::Spell, GetTransform()->Position());
    else if (auto sounds = ScopeOf(*this).Find<SoundManager>())
        sounds->PlayClip(soundEffect, 0.8f);
}

void CollectableBuff::activateUltimate()
{
    if (auto sounds = ScopeOf(*this).Find<SoundManager>())
        sounds->PlayClip(soundEffectUltimate, 0.8f);
}

} // namespace qg
