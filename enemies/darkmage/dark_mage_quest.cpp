/*
 * Directs the end fight as a chain of phases that moves one step at a time. Awake collects the
 * spawn points, the game-started event triggers Init, and SetDarkMage connects the mage's events.
 * The end of the greeting, enough finished lasers, the mage's defeat and the wyrm's death each
 * call NextPhase, and EnterState starts what the new phase needs. The wyrm cutscene calls
 * SpawnDragon in between, and the last phase runs as a timed sequence in ShowDyingMage.
 */
#include "enemies/darkmage/dark_mage_quest.h"

#include "core/context/scope.h"
#include "core/data/xpath_helper.h"
#include "core/helpers/asset_library.h"
#include "core/screens/screen_fader.h"
#include "core/sound/audio_handler.h"
#include "core/sound/sound_manager.h"
#include "enemies/darkmage/boss_dark_mage_behaviour.h"
#include "enemies/darkmage/laser.h"
#include "engine/core/color.h"
#include "engine/render/components/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/object_map.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "units/attack/attacking_object.h"
#include "units/camera/cutscene.h"
#include "units/camera/gameplay_cam.h"
#include "units/combat/attackable.h"
#include "units/hero/player.h"
#include "units/movement/animated_object.h"
#include "units/parts/mono_holder.h"
#include "units/parts/unit_manager.h"
#include "units/projectiles/ground_effect.h"
#include "units/services/enemy_services.h"
#include "units/services/level_flow.h"
#include "units/services/level_services.h"
#include "units/services/ui_services.h"
#include "world/services/level_driver.h"

#include <algorithm>

namespace qg
{

namespace
{
void playOn(BossDarkMageBehaviour* mage, const char* clip)
{
    if (AnimatedObject* animation = mage ? mage->GetComponent<AnimatedObject>() : nullptr)
        animation->Play(clip);
}
} // namespace

// Builds one SpawnPhase per scene object, in list order, with the object's direct children as
// spawn points. Empty references are skipped and shift later phases forward; an object without
// children still gives a phase, with no points.
void DarkMageQuest::Awake()
{
    phases.clear();
    for (const Ref<GameObject>& ref : phaseObjects)
        if (GameObject* object = ref.Get())
        {
            auto spawnPhase = std::make_shared<SpawnPhase>();
            for (Transform* point : object->GetTransform().Children())
                spawnPhase->spawnPoints.emplace_back(point->GetGameObject());
            phases.push_back(std::move(spawnPhase));
        }
}

void DarkMageQuest::Start()
{
    if (LevelDriver* driver = ScopeOf(*this).Find<LevelDriver>().Get())
        started.Listen(*driver->Root().GetGameObject(), driver->GameStarted(), [this] { Init(); });
}

// The phases list holds references of its own that are not remapped here, so remapping must come
// before Awake, which builds the list from phaseObjects.
void DarkMageQuest::RemapReferences(const ObjectMap& map)
{
    for (Ref<GameObject>& object : phaseObjects)
        map.Remap(object);
    map.Remap(darkMage);
    map.Remap(darkWyrm);
}

void DarkMageQuest::Init()
{
    // The phase goes back to None, so the mage's greeting must not finish before the game-started
    // event has run this.
    phase = DarkMagePhase::None;
    InitDescription();
    Transform* marker = GetTransform()->Find(PLAYER_MARKER);
    UnitManager* units = UnitManager::Of(*this);
    Player* hero = units ? units->Hero() : nullptr;
    if (marker && hero)
        hero->GetTransform()->SetPosition(marker->Position());
}

void DarkMageQuest::InitDescription()
{
    XpathHelper* texts = ScopeOf(*this).Find<XpathHelper>().Get();
    if (!texts)
        return;
    const std::string root = "ingameGui/notifications/bossfightActIV/";
    messageNotifyNova = texts->GetLangRoot(root + "novaIsIncoming");
    messageNotifyInvulnerable = texts->GetLangRoot(root + "mageIsInvunerable");
    // The keys count from 1: indices 0 to 2 read mageIsVulnerable1 to mageIsVulnerable3.
    for (size_t i = 0; i < messageNotifyVulnerable.size(); ++i)
        messageNotifyVulnerable[i] = texts->GetLangRoot(root + "mageIsVulnerable" + std::to_string(i + 1));
}

void DarkMageQuest::SetDarkMage(BossDarkMageBehaviour& mage)
{
    darkMage.Reset(&mage);
    // The beam is read once, so the mage must have set its laser before it calls SetDarkMage.
    // Otherwise no laser is counted and the OnlyLaser phase does not end by count.
    if (Laser* beam = mage.laser.Get())
        laserFinished.Listen(*beam, beam->laserFinished, [this] { LaserFinished(); });
    mageEvents[0].Listen(mage, mage.helloFinished, [this] { DarkMageHelloFinished(); });
    mageEvents[1].Listen(mage, mage.gotHit, [this] { DarkMageWasHit(); });
    mageEvents[2].Listen(mage, mage.died, [this] { DarkMageDied(); });
    // The start of a spawn phase needs no reaction from the director.
    mageEvents[3].Listen(mage, mage.beginsSpawnPhase, [] {});
    mageEvents[4].Listen(mage, mage.notifyNova, [this] { NotifyNova(); });
    mageEvents[5].Listen(mage, mage.notifyInvulnerable, [this] { NotifyInvulnerable(); });
    mageEvents[6].Listen(mage, mage.notifyVulnerable, [this] { NotifiyVulnerable(); });
    audioHandler = mage.GetComponent<AudioHandler>();
}

// Phase control.

void DarkMageQuest::NextPhase()
{
    // MageIsDying is the last value; stopping here keeps the increment below inside the enum.
    if (phase == DarkMagePhase::MageIsDying)
        return;
    StopRoutine(dyingSequence);
    if (phase == DarkMagePhase::OnlyLaser)
        laserCount = 0;
    // The phase is stored before its entry code runs, so an event raised during entry is already
    // judged by the new phase.
    phase = DarkMagePhase(int32_t(phase) + 1);
    EnterState(phase);
}

void DarkMageQuest::EnterState(DarkMagePhase entered)
{
    switch (entered)
    {
    case DarkMagePhase::OnlyLaser:
        laserCount = 0;
        break;
    case DarkMagePhase::SpawningHands:
        laserCount = 0;
        // The vector's pointers are shared, so the mage works on the same SpawnPhase objects that
        // the director holds.
        if (BossDarkMageBehaviour* mage = darkMage.Get())
            mage->BeginWithSpawnPhases(phases);
        break;
    case DarkMagePhase::DragonMelee:
        TransformMage();
        break;
    case DarkMagePhase::MageIsDying:
        dyingSequence = StartRoutine(ShowDyingMage());
        break;
    case DarkMagePhase::None:
        break;
    }
}

// The mage's events.

void DarkMageQuest::DarkMageHelloFinished()
{
    NextPhase();
}

void DarkMageQuest::LaserFinished()
{
    // Lasers of later phases are counted too, but only OnlyLaser acts on the count. With
    // laserCountFirstPhase at 3, the third finished laser starts the spawn phases.
    ++laserCount;
    if (phase == DarkMagePhase::OnlyLaser && laserCount >= laserCountFirstPhase)
        NextPhase();
}

void DarkMageQuest::DarkMageWasHit()
{
    // Each hit counts one step and the mage's defeat another. Two hits and the defeat, for
    // example, add up to 3, which QuestProgress reports as 1.0.
    questProgress += 1.0f;
    if (SoundManager* sounds = ScopeOf(*this).Find<SoundManager>().Get())
        sounds->TriggerEventDarkMageInVulnerable();
}

void DarkMageQuest::DarkMageDied()
{
    // Only a defeat during the spawn phases leads on to the wyrm; in another phase the event
    // changes neither progress nor phase.
    if (phase != DarkMagePhase::SpawningHands)
        return;
    questProgress += 1.0f;
    NextPhase();
}

void DarkMageQuest::DarkWyrmDeath()
{
    NextPhase();
}

// Notices.

void DarkMageQuest::notify(const std::string& headline, SoundType sound)
{
    // Text and sound are independent: without a display the sound still plays, and the other way
    // round.
    if (LevelDisplay* display = ScopeOf(*this).Get<LevelDisplay>())
        display->ShowNotification(headline, "");
    if (AudioHandler* audio = audioHandler.Get())
        audio->Play(sound, audio->GetTransform()->Position());
}

void DarkMageQuest::NotifyNova()
{
    notify(messageNotifyNova, SoundType::Notify1);
}

void DarkMageQuest::NotifyInvulnerable()
{
    notify(messageNotifyInvulnerable, SoundType::Notify2);
}

void DarkMageQuest::NotifiyVulnerable()
{
    // The index is copied before it moves on, so that text and sound belong to the same notice.
    // Successive calls show 0, 1, 2 and then stay at 2, the last entry of both arrays.
    int32_t shown = messageVulnerableIndex;
    if (LevelDisplay* display = ScopeOf(*this).Get<LevelDisplay>())
        display->ShowNotification(messageNotifyVulnerable[size_t(shown)], "");
    messageVulnerableIndex = std::min(2, messageVulnerableIndex + 1);
    if (SoundManager* sounds = ScopeOf(*this).Find<SoundManager>().Get())
        sounds->TriggerEventDarkMageVulnerable();
    const SoundType sounds[] = {SoundType::Notify3, SoundType::Notify4, SoundType::Notify5};
    if (AudioHandler* audio = audioHandler.Get())
        audio->Play(sounds[shown], audio->GetTransform()->Position());
}

// The wyrm and the mage's end.

void DarkMageQuest::TransformMage()
{
    // This only prepares the change and starts the cutscene; the wyrm itself appears when the
    // cutscene calls SpawnDragon.
    BossDarkMageBehaviour* mage = darkMage.Get();
    if (!mage)
        return;
    // Out of the registry's lists, then nothing of its fight runs on.
    mage->DisableAllActions();
    playOn(mage, "transformation");
    World* world = GetGameObject()->GetWorld();
    Cutscene* wyrmScene = FindLevelCutscene(world, LevelServices::SceneCutscene::ActIVSpawnWyrm);
    if (GameplayCam* cam = GameplayCam::Find(world))
        cam->PlayCutscene(wyrmScene);
    // This sound comes from the director's own player, whereas the notices use the mage's.
    if (AudioHandler* own = GetComponent<AudioHandler>())
        own->Play(SoundType::Custom, GetTransform()->Position());
}

void DarkMageQuest::SpawnDragon()
{
    BossDarkMageBehaviour* mage = darkMage.Get();
    const GameObject* wyrmTemplate = AssetLibrary::TemplateAt(darkWyrmPrefab);
    UnitManager* units = UnitManager::Of(*this);
    if (!wyrmTemplate || !units)
        return;
    // The wyrm takes the mage's place; if the mage no longer exists, it appears at the director's
    // position.
    Vec3 at = mage ? mage->GetTransform()->Position() : GetTransform()->Position();
    EnemyRoot* wyrm = units->SpawnEnemy(*wyrmTemplate, at);
    if (!wyrm)
        return;
    darkWyrm.Reset(wyrm->GetGameObject());
    Attackable* hero = units->HeroAttackable();
    // A living hero becomes the wyrm's target at once.
    if (AttackingObject* attacker = wyrm->GetComponent<AttackingObject>();
        attacker && hero && hero->IsAlive())
        attacker->InitNewTarget(hero);
    // This subscription is what leads from DragonMelee to MageIsDying.
    if (Attackable* life = wyrm->GetComponent<Attackable>())
        wyrmDeath.Listen(*life, life->OnDeath, [this](Attackable&) { DarkWyrmDeath(); });
}

// Runs in three steps: the flash for 0.1 s, the transformation for 2 s, then the death with the
// level's ending. The wyrm and the mage are looked up again after a wait, because either may be
// destroyed while the routine is suspended.
Routine DarkMageQuest::ShowDyingMage()
{
    World* world = GetGameObject()->GetWorld();
    BossDarkMageBehaviour* mage = darkMage.Get();
    ScreenFader* fader = ScopeOf(*this).Find<ScreenFader>().Get();
    // The last fires go out; the mage returns where the wyrm fell.
    if (world)
        for (GroundEffect* effect : world->FindObjectsOfType<GroundEffect>())
            effect->maxLifeTime = 0.0f;
    // The place is chosen in the order wyrm, mage, director, so the sequence has a position even
    // if both are gone.
    Vec3 at = GetTransform()->Position();
    if (GameObject* wyrm = darkWyrm.Get())
        at = wyrm->GetTransform().Position();
    else if (mage)
        at = mage->GetTransform()->Position();
    if (mage)
    {
        mage->GetTransform()->SetPosition(at);
        mage->GetTransform()->SetLocalRotation(YawRotation(DYING_YAW));
    }
    if (const GameObject* effect = AssetLibrary::TemplateAt(transformationEffectsPrefab); effect && world)
        transformationEffect.Reset(world->Instantiate(*effect, at, Quat(1.0f, 0.0f, 0.0f, 0.0f)));
    // The swap of wyrm and mage waits until the screen has faded to white, so the player does not
    // see it.
    if (fader)
        fader->FadeOut(DYING_FLASH, Color::White());
    co_await WaitForSeconds{DYING_FLASH};

    // Behind the flash the wyrm is the mage again.
    if (GameObject* wyrm = darkWyrm.Get())
        wyrm->SetActive(false);
    mage = darkMage.Get();
    // The mage must be active again before its clips are played.
    if (mage)
        mage->GetGameObject()->SetActive(true);
    if (fader)
        fader->FadeIn(DYING_FADE_IN, Color::White());
    playOn(mage, "transformation");
    co_await WaitForSeconds{DYING_TRANSFORMATION};

    // It falls in slow motion and throws the rune fragment.
    mage = darkMage.Get();
    if (GameplayCam* cam = GameplayCam::Find(world))
        cam->PlayCutsceneBossDefeat(nullptr);
    playOn(mage, "death");
    if (GameObject* effect = transformationEffect.Get())
        for (ParticleSystem* system : effect->GetComponentsInChildren<ParticleSystem>(true))
            system->Stop();
    // The defeat is reported even without a mage; only the rune fragment depends on it.
    if (LevelEndings* endings = ScopeOf(*this).Get<LevelEndings>())
        endings->DefeatActIVBoss();
    if (mage)
        mage->DropRuneFragment();
}

} // namespace qg
