/*
 * Runs the hero as one unit: the registered parts are looked up on the hero's object in Awake,
 * wired to the input, camera and stat services in Start, and then stepped from Update. Steering
 * arrives through a hook in the control manager, is kept as a walk direction, and reaches the
 * moving part in the next Update if the hero may be controlled. Stats are summed from the services
 * and the parts and written back into the parts. Parts and services are tested before use, so a
 * hero lacking some of them still runs. OnDestroy undoes the level-up subscription and the
 * steering hook.
 */
#include "units/hero/player.h"

#include "core/context/scope.h"
#include "core/data/xpath_helper.h"
#include "core/helpers/asset_library.h"
#include "core/records/character_stats_manager.h"
#include "core/records/player_stats.h"
#include "core/sound/audio_handler.h"
#include "core/sound/sound_manager.h"
#include "engine/anim/clip_player.h"
#include "engine/assets/component_registry.h"
#include "engine/core/log.h"
#include "engine/render/components/particle_system.h"
#include "engine/render/components/skinned_mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "units/attack/attacker_values.h"
#include "units/buffs/buffable_object.h"
#include "units/camera/camera_action_effects.h"
#include "units/camera/gameplay_cam.h"
#include "units/combat/attackable.h"
#include "units/combat/life_values.h"
#include "units/hero/dwarf_attacking_object.h"
#include "units/hero/player_animated_object.h"
#include "units/hero/player_appearance.h"
#include "units/hero/player_attackable.h"
#include "units/hero/player_behaviour.h"
#include "units/hero/player_blood_effects.h"
#include "units/hero/player_emblem_effects.h"
#include "units/hero/player_moving_object.h"
#include "units/hero/player_spells.h"
#include "units/loot/collecting_object.h"
#include "units/movement/animation_handler.h"
#include "units/movement/control_manager.h"
#include "units/parts/interactive_object.h"
#include "units/parts/unit_values.h"
#include "units/services/level_flow.h"
#include "units/services/progression_services.h"
#include "units/services/ui_services.h"

namespace qg
{

// A part's class is tied here to the name it is registered under, followed by the fields and
// references that can be filled by key. Renaming a key string breaks whatever data uses it, while
// renaming only the C++ member does not.
void Player::RegisterComponents(ComponentRegistry& registry)
{
    registry.Register<Player>("Player");
    movementValues(registry.Register<PlayerMovingObject>("PlayerMovingObject"));
    // The dwarf's class is registered, but collectComponents looks it up through its base,
    // PlayerAttackingObject, so the rest of Player does not depend on the concrete hero.
    attackValues(registry.Register<DwarfAttackingObject>("DwarfAttackingObject"));
    lifeValues(registry.Register<PlayerAttackable>("PlayerAttackable"))
        .Reference("hitIcon", &PlayerAttackable::hitIcon);
    registry.Register<PlayerBehaviour>("PlayerBehaviour");
    registry.Register<qg::PlayerSpells>("PlayerSpells");
    registry.Register<PlayerEmblemEffects>("PlayerEmblemEffects")
        .Reference("fireAudioHandler", &PlayerEmblemEffects::fireAudioHandler)
        .Reference("iceAudioHandler", &PlayerEmblemEffects::iceAudioHandler)
        .Reference("vampireAudioHandler", &PlayerEmblemEffects::vampireAudioHandler)
        .Field("fireVisualisation", &PlayerEmblemEffects::fireVisualisation)
        .Field("iceVisualisation", &PlayerEmblemEffects::iceVisualisation)
        .Field("vampireVisualisation", &PlayerEmblemEffects::vampireVisualisation);
    registry.Register<AnimatedObject>("AnimatedObject");
    registry.Register<PlayerAnimatedObject>("PlayerAnimatedObject");
    registry.Register<AnimationHandler>("AnimationHandler")
        .Field<bool>("blockHandler", &AnimationHandler::blockHandler);
    registry.Register<PlayerAnimationHandler>("PlayerAnimationHandler")
        .Field<bool>("blockHandler", &PlayerAnimationHandler::blockHandler);
    registry.Register<RiflemanAnimationHandler>("RiflemanAnimationHandler")
        .Field<bool>("blockHandler", &RiflemanAnimationHandler::blockHandler);
    registry.Register<MageAnimationHandler>("MageAnimationHandler")
        .Field<bool>("blockHandler", &MageAnimationHandler::blockHandler)
        .Reference("emiter", &MageAnimationHandler::emiter);
    registry.Register<DarkMageAnimationHandler>("DarkMageAnimationHandler")
        .Field<bool>("blockHandler", &DarkMageAnimationHandler::blockHandler)
        .Reference<ParticleSystem>("emiter", &DarkMageAnimationHandler::emiter);
    registry.Register<PlayerBloodEffects>("PlayerBloodEffects")
        .Field("basicFX", &PlayerBloodEffects::basicFX)
        .Field("splashFX", &PlayerBloodEffects::splashFX)
        .Field("fatalFX", &PlayerBloodEffects::fatalFX)
        .Field("bloodDropFX", &PlayerBloodEffects::bloodDropFX)
        .Field("decalFX", &PlayerBloodEffects::decalFX);
    registry.Register<PlayerAppearance>("PlayerAppearance")
        .ReferenceList("playerMesh", &PlayerAppearance::playerMesh)
        .Reference("weaponBone", &PlayerAppearance::weaponBone)
        .Field("isMainMenu", &PlayerAppearance::isMainMenu);
    registry.Register<CastedRocksAnimationHandler>("CastedRocksAnimationHandler")
        .Field("blockHandler", &CastedRocksAnimationHandler::blockHandler);
}

// The pointers are plain and not owned. A part that is absent leaves its pointer null, which is
// why the callers test each one.
void Player::collectComponents()
{
    GameObject* self = GetGameObject();
    interactiveObj = self->GetComponent<InteractiveObject>();
    movingObj = self->GetComponent<PlayerMovingObject>();
    animatedObj = self->GetComponent<PlayerAnimatedObject>();
    attackingObj = self->GetComponent<PlayerAttackingObject>();
    // The qualified name is needed: inside Player, Attackable and PlayerSpells name the accessor
    // methods, which hide the types.
    attackable = self->GetComponent<qg::Attackable>();
    playerBehaviour = self->GetComponent<PlayerBehaviour>();
    collectingObj = self->GetComponentInChildren<CollectingObject>(true);
    buffableObj = self->GetComponent<BuffableObject>();
    playerSpells = self->GetComponent<qg::PlayerSpells>();
}

// The part pointers must be filled first, because the AwakeUnit calls and the later Start depend
// on them.
void Player::Awake()
{
    collectComponents();
    if (movingObj)
        movingObj->AwakeUnit();
    if (animatedObj)
        animatedObj->AwakeUnit();
    if (playerBehaviour)
        playerBehaviour->AwakeUnit();
    if (auto character = ScopeOf(*this).Find<CharacterStatsManager>())
    {
        // The lambda holds a bare this, so the subscription must end before the hero does;
        // OnDestroy removes it by the stored handler id.
        levelUpHandler = character->Level().levelUp.Add([this](int levels) { LevelUp(levels); });
        levelUpSubscribed = true;
    }
}

void Player::Start()
{
    if (auto controls = ScopeOf(*this).Find<ControlManager>())
    {
        // A named struct is used instead of a lambda so that OnDestroy can ask the std::function
        // for this type and read its owner.
        controls->OnControldDirChanged = SteeringHook{Ref<Player>(this), this};
        // Captures a Ref and not this, since the control manager outlives the hero; once the hero
        // is gone the answer is nullopt instead of a read through a dead pointer.
        controls->links.heroPosition = [self = Ref<Player>(this)]() -> std::optional<Vec3>
        {
            if (const Player* hero = self.Get())
                return hero->GetTransform()->Position();
            return std::nullopt;
        };
    }
    if (animatedObj)
        animatedObj->StartUnit();
    if (movingObj)
        movingObj->StartUnit();
    if (attackingObj)
        attackingObj->StartUnit();
    if (playerBehaviour)
    {
        // The combo state source is set before the behaviour's StartUnit, so it is already there
        // when that runs. If the attacking part later disappears, the state reads as "stand".
        if (attackingObj)
            playerBehaviour->comboState = [attacker = Ref<PlayerAttackingObject>(attackingObj)]
            { return attacker ? attacker->CurComboStateName() : std::string("stand"); };
        playerBehaviour->StartUnit();
    }
    // Comes after the parts' StartUnit calls, so the summed stats are written last, and before
    // actDashSpeed, which thus runs with the final base speed multiplier in place.
    initPlayerStats();
    if (movingObj)
        movingObj->actDashSpeed();
    if (animatedObj)
        for (const char* looped : {"stand", "run"})
            if (ClipState* clip = animatedObj->GetAni(looped))
                clip->SetWrapMode(WrapMode::Loop);
    // Reuses the camera effects already on the object and adds them only when there are none, so
    // the object does not get a second set.
    auto* zoom = GetGameObject()->GetComponent<CameraActionEffects>();
    if (!zoom)
        zoom = GetGameObject()->AddComponent<CameraActionEffects>();
    if (attackingObj)
        zoom->Watch(*attackingObj, attackingObj->MadeSomeAttack);
    faceTheWayAhead();
}

void Player::faceTheWayAhead()
{
    auto progress = ScopeOf(*this).Find<LevelGoals>();
    if (!progress || !movingObj)
        return;
    // Only the ground direction counts, so the height is dropped before normalising. From (0,0,0)
    // to a goal at (3,2,4) this gives (3,0,4), length 5, and a facing of (0.6,0,0.8). A hero
    // standing on the goal has almost zero length and keeps its facing, as normalising zero would
    // give invalid numbers.
    Vec3 ahead = progress->GetStartGoalPosition() - GetTransform()->Position();
    ahead.y = 0.0f;
    if (glm::length(ahead) > 1e-5f)
        movingObj->setRunningDirection(glm::normalize(ahead));
}

void Player::Update()
{
    // The behaviour is stepped even for a dead hero; the steering and the other parts stop at the
    // check below.
    if (playerBehaviour)
        playerBehaviour->UpdateUnit();
    if (CurrentState() == ActionState::Dead)
        return;
    bool control = userHasControl();
    bool steering = currentWalkDir != Vec3(0.0f);
    if (movingObj)
    {
        // With control the walk direction is passed on even when it is zero, and SetAccelerate
        // below then gets false. During a cast without control, steering still turns the hero's
        // look but does not move it.
        if (control)
            movingObj->setRunningDirection(currentWalkDir);
        else if (playerBehaviour && playerBehaviour->ComboState() == "cast" && steering)
            movingObj->SetLookDirection(currentWalkDir);
        movingObj->SetAccelerate(control && steering);
    }
    // Steering has been handed over by now, so the moving part works with this frame's direction.
    // Buffs and attacks are stepped before movement, and animation comes last.
    if (buffableObj)
        buffableObj->UpdateUnit();
    if (attackingObj)
        attackingObj->UpdateUnit();
    if (movingObj)
        movingObj->UpdateUnit();
    if (animatedObj)
        animatedObj->UpdateUnit();
}

void Player::OnDestroy()
{
    if (attackable)
        attackable->DestroyUnit();
    if (movingObj)
        movingObj->DestroyUnit();
    // The flag is needed because the handler id is 0 before any subscription and so cannot show by
    // itself whether there is something to remove.
    if (levelUpSubscribed)
        if (auto character = ScopeOf(*this).Find<CharacterStatsManager>())
            character->Level().levelUp.Remove(levelUpHandler);
    levelUpSubscribed = false;
    if (auto controls = ScopeOf(*this).Find<ControlManager>())
    {
        // target gives null when the manager holds another kind of callable, and the owner test
        // spares a hook left by another hero. Without it, a hero destroyed after its successor has
        // started would cut off the successor's steering.
        const auto* hook = controls->OnControldDirChanged.target<SteeringHook>();
        if (hook && hook->owner == this)
            controls->OnControldDirChanged = nullptr;
    }
}

ActionState Player::CurrentState() const
{
    // Without an interactive part the hero counts as idle, so it is never treated as dead and its
    // state does not block control.
    return interactiveObj ? interactiveObj->CurrentAction() : ActionState::Idle;
}

MapBlock* Player::GetMapBlock() const
{
    return movingObj ? movingObj->GetMapBlock() : nullptr;
}

bool Player::userHasControl() const
{
    // The checks go from outside to inside: a cutscene, the control switch, the hero's current
    // action, then a push on the body. Having no camera in scope counts as no cutscene. Death is
    // not tested here because Update returns before asking.
    if (auto cam = ScopeOf(*this).Find<qg::GameplayCam>(); cam && cam->IsInCutScene())
        return false;
    if (!controlEnabled)
        return false;
    ActionState action = CurrentState();
    if (action == ActionState::Attack || action == ActionState::Hit || action == ActionState::Dash)
        return false;
    return !(movingObj && movingObj->IsPushed());
}

void Player::updateControlDir(const Vec2& d)
{
    // The stick's y becomes the world's z, so (0,1) walks along (0,0,1). Releasing the stick sends
    // zero, which clears the walk direction but leaves the look direction at the last one steered.
    currentWalkDir = Vec3(d.x, 0.0f, d.y);
    if (d != Vec2(0.0f))
        currentLookDir = currentWalkDir;
}

StatSummary Player::CreateStatSummary(bool resetBoosts) const
{
    auto character = ScopeOf(*this).Find<CharacterStatsManager>();
    auto boosts = ScopeOf(*this).Find<HeroBoosts>();
    auto upgrades = ScopeOf(*this).Find<HeroUpgrades>();
    auto player = ScopeOf(*this).Find<PlayerStats>();
    // All four sources are required; if one is missing the result is a default summary, not a
    // partial sum.
    if (!character || !boosts || !upgrades || !player)
        return StatSummary{};
    StatSummary s = character->CreateStatsSummary();
    BoostSummary b = boosts->CreateBoostSummary(resetBoosts);
    StatSummary u = upgrades->CreateUpgradeSummary();
    const PlayerStats& stats = *player;
    const CollectingObject* collector = collectingObj;
    // Chances and factors add up and are not multiplied: 0.05 from the character, 0.10 from
    // upgrades and 0.02 on the attacking part give 0.17. An absent part adds 0.
    s.critChance += u.critChance + (attackingObj ? attackingObj->critChance : 0.0f);
    s.armor += u.armor;
    s.damage = s.damage + (u.damage + b.damage + stats.damage);
    s.damageReflectFactor += u.damageReflectFactor + (attackable ? attackable->damageReflect : 0.0f);
    s.dodgeChance += u.dodgeChance + (attackable ? attackable->chanceToDodge : 0.0f);
    s.health = s.health + (u.health + b.life + stats.health);
    s.orbHealthFactor += u.orbHealthFactor + (collector ? collector->orbHealthFactor : 0.0f);
    s.speedFactor += u.speedFactor + (movingObj ? movingObj->BaseSpeedMultiplier() : 0.0f);
    s.shrineDurationFactor +=
        u.shrineDurationFactor + (buffableObj ? buffableObj->shrineDurationFactor : 0.0f);
    s.goldDropFactor += u.goldDropFactor + (collector ? collector->goldDropMultiplier : 0.0f);
    s.itemChance += u.itemChance;
    return s;
}

void Player::initPlayerStats()
{
    // Without player stats in scope the parts keep the values they already have.
    if (!ScopeOf(*this).Find<PlayerStats>())
        return;
    StatSummary s = CreateStatSummary(true);
    if (attackable)
    {
        // Armour is not stored on the part; it goes in as the damage reduction the summary derives
        // from it.
        attackable->damageReduction = s.DamageReduction();
        attackable->damageReflect = s.damageReflectFactor;
        attackable->chanceToDodge = s.dodgeChance;
        attackable->SetMaxLife(s.health);
    }
    if (attackingObj)
    {
        attackingObj->attackDamage = s.damage;
        attackingObj->critChance = s.critChance;
    }
    if (movingObj)
        movingObj->SetBaseSpeedMultiplier(s.speedFactor);
    if (buffableObj)
        buffableObj->shrineDurationFactor = s.shrineDurationFactor;
    if (collectingObj)
    {
        collectingObj->orbHealthFactor = s.orbHealthFactor;
        collectingObj->goldDropMultiplier = s.goldDropFactor;
    }
}

void Player::ToggleInvincibility()
{
    if (!attackable)
        return;
    attackable->SetInvincible(!attackable->invincible);
    // The flag is read again after the switch, so the message tells the new state.
    if (auto display = ScopeOf(*this).Find<LevelDisplay>())
        display->ShowNotification(attackable->invincible ? "Invincibilty: On" : "Invincibilty: Off", "");
}

// The number of levels is ignored: gaining three in one event gives one effect, one sound and one
// refill of life and mana.
void Player::LevelUp(int)
{
    Vec3 at = GetTransform()->Position();
    if (AssetLibrary* library = AssetLibrary::Current())
        if (GameObject* effect = library->Get("FX/LevelUp", "Effects/"))
            if (World* world = GetGameObject()->GetWorld())
                world->Instantiate(*effect, at, Quat(1, 0, 0, 0), GetTransform());
    if (auto sounds = ScopeOf(*this).Find<SoundManager>())
        sounds->PlayClip(SoundEffectClip::PLAYER_LEVELUP, 0.8f);
    if (attackable)
        attackable->HealFully();
    if (playerSpells)
        playerSpells->Mana().SetToFull();
}

void Player::TakeSlot(MonoHolder& table)
{
    MonoHolder::Take(table.player, *this);
}

} // namespace qg
