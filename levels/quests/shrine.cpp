/*
 * Runs a shrine from the hero's entry to its spent state, and lets a placed shrine pick its kind.
 * Awake caches the buff and audio components, Start stretches the buff durations, and Update keeps
 * the shrine's own buff object running. Entering the trigger shows the notice, updates the
 * statistic and the achievement counter, offers the buffs and plays sound and effect.
 */
#include "levels/quests/shrine.h"

#include "core/context/scope.h"
#include "core/helpers/asset_library.h"
#include "core/records/statistic.h"
#include "core/sound/audio_handler.h"
#include "core/sound/scene_audio_loop.h"
#include "core/sound/sound_manager.h"
#include "engine/anim/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "levels/quests/quest_item_parts.h"
#include "levels/quests/quest_texts.h"
#include "units/buffs/buffable_object.h"
#include "units/services/progression_services.h"
#include "world/services/level_driver.h"

namespace qg
{

namespace
{

BuffableObject* heroBuffs(const Context& scope)
{
    GameObject* hero = QuestItemParts::Hero(scope);
    return hero ? hero->GetComponent<BuffableObject>() : nullptr;
}

} // namespace

void Shrine::Awake()
{
    buffableObj = GetGameObject()->GetComponent<BuffableObject>();
    audioHandler = GetGameObject()->GetComponent<AudioHandler>();
}

void Shrine::Start()
{
    // Quest items are made before the hero, so this is left to Start rather than Awake. Without
    // the hero's buff component the durations stay as defined.
    BuffableObject* hero = heroBuffs(ScopeOf(*this));
    if (!buffableObj || !hero)
        return;
    // Scales the stored value in place, so a second run would compound: 20 at a factor of 1.5
    // becomes 30, then 45.
    for (const auto& definition : buffableObj->sourceBuffs)
        definition->maxLifeTime *= hero->shrineDurationFactor;
}

void Shrine::Update()
{
    if (buffableObj)
        buffableObj->UpdateUnit();
}

void Shrine::OnTriggerEnter(Collider& other)
{
    if (!shrineIsActive || !QuestItemParts::IsHero(ScopeOf(*this), other))
        return;
    QuestTexts::Notify(ScopeOf(*this), QuestTexts::Text(ScopeOf(*this), name),
                       QuestTexts::Text(ScopeOf(*this), "shrineFound"));
    if (LevelDriver* driver = ScopeOf(*this).Find<LevelDriver>().Get())
        if (Statistic* statistic = driver->LevelStatistic())
            statistic->hiddenShrine = true;
    BuffableObject* hero = heroBuffs(ScopeOf(*this));
    // The shrine is spent when the buff check returns true. Otherwise it stays active, and the
    // next entry runs this whole sequence again.
    if (buffableObj && hero && buffableObj->CheckSourceBuffsByCollider(*hero))
    {
        shrineIsActive = false;
        if (ClipPlayer* animation = GetGameObject()->GetComponentInChildren<ClipPlayer>())
            animation->Play("Shrine_Die");
    }
    playSound();
    AssetLibrary* library = AssetLibrary::Current();
    if (GameObject* effect = library && !shrineFX.empty() ? library->Get(shrineFX) : nullptr)
        library->GetPrefab(effect, GetTransform()->Position(), 4.0f);
    if (AchievementCounters* achievements = ScopeOf(*this).Find<AchievementCounters>().Get())
        achievements->AddValue("shrinesFound", 1);
}

void Shrine::playSound()
{
    // An audio handler takes precedence over the sound field; this branch also silences the
    // shrine's ambient loop, if it has one.
    if (audioHandler)
    {
        audioHandler->Play(SoundType::Custom, GetTransform()->Position());
        if (SceneAudioLoop* ambience = GetGameObject()->GetComponent<SceneAudioLoop>())
            if (AudioSource* source = ambience->Source())
                source->Stop();
        return;
    }
    if (sound == SoundEffectClip::NONE || sound == SoundEffectClip::UNDEFINED)
        return;
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlayClip(sound, 0.8f);
}

void QuestItemShrine::Awake()
{
    if (shrineEffects.empty())
        return;
    // The empty list was turned away above, so the range holds at least one index; Range must
    // exclude its upper bound.
    const std::string& picked = shrineEffects[size_t(Random::Global().Range(0, int(shrineEffects.size())))];
    AssetLibrary* library = AssetLibrary::Current();
    GameObject* kind = library ? library->Get(picked) : nullptr;
    if (kind)
        GetGameObject()->GetWorld()->Instantiate(*kind, &GetGameObject()->GetTransform());
    // Applied even if the picked template was not found. The new kind hangs below this object and
    // turns with it.
    GetTransform()->SetRotation(EulerRotation(Vec3(270.0f, 115.0f, 0.0f)));
}

} // namespace qg
