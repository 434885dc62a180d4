#include "enemies/darkmage/dark_claw_behaviour.h"

#include "core/helpers/asset_library.h"
#include "core/helpers/general_helper.h"
#include "core/helpers/service.h"
#include "core/sound/audio_handler.h"
#include "core/state/state.h"
#include "core/state/state_bridge.h"
#include "core/state/state_machine.h"
#include "engine/anim/clip_player.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "units/buffs/buffable_object.h"
#include "units/camera/gameplay_cam.h"
#include "units/combat/attackable.h"
#include "units/movement/animated_object.h"
#include "units/parts/interactive_object.h"
#include "units/parts/mono_holder.h"
#include "units/parts/spawnable.h"
#include "units/parts/standing_object.h"
#include "units/parts/unit_manager.h"

namespace qg
{

void DarkClawBehaviour::Awake()
{
    MonoHolder* parts = MonoHolder::Of(*GetGameObject());
    parts->Fill();
    if (parts->animatedObject)
        parts->animatedObject->AwakeUnit();
    if (parts->standingObject)
        parts->standingObject->AwakeUnit();
    AwakeUnit();
}

void DarkClawBehaviour::Start()
{
    if (AnimatedObject* animation = monoHolder->animatedObject)
    {
        animation->StartUnit();
        if (ClipState* stand = animation->GetAni("stand"))
            stand->SetWrapMode(WrapMode::Loop);
    }
    if (StandingObject* body = monoHolder->standingObject)
        body->StartUnit();
    StartUnit();
}

void DarkClawBehaviour::Update()
{
    UpdateUnit();
    if (!monoHolder->interactiveObject || monoHolder->interactiveObject->CurrentAction() == ActionState::Dead)
        return;
    if (GameplayCam* cam = Service<GameplayCam>::Get(); cam && cam->IsInCutScene())
        return;
    if (AnimatedObject* animation = monoHolder->animatedObject)
        animation->UpdateUnit();
    if (BuffableObject* buffs = monoHolder->buffableObject; buffs && buffs->Enabled())
        buffs->UpdateUnit();
}

void DarkClawBehaviour::AwakeUnit()
{
    UnitBehaviour::AwakeUnit();
    birth = std::make_shared<State>("Birth");
    idle = std::make_shared<State>("Idle");
    dead = std::make_shared<State>("Dead");
    hit = std::make_shared<State>("Hit");
    birth->OnEnter.Add([this] { enterBirth(); });
    birth->OnLeave.Add([this] { switchCollider(true); });
    idle->OnEnter.Add([this] { enterIdle(); });
    dead->OnEnter.Add([this] { enterDeath(); });
}

void DarkClawBehaviour::addBridge(const std::shared_ptr<State>& from, const std::shared_ptr<State>& to,
                                  std::function<bool()> condition)
{
    auto bridge = std::make_shared<StateBridge>(from, to, false);
    bridge->AddCondition([c = std::move(condition)](StateBridge&) { return c(); });
    stateMachine->AddBridge(bridge);
}

void DarkClawBehaviour::StartUnit()
{
    AnimatedObject* animation = monoHolder->animatedObject;
    float birthLength = animation ? animation->GetLength("birth") : 0.0f;
    stateMachine->AddBridge(std::make_shared<StateBridge>(birth, idle, false, 0.0f, birthLength));
    addBridge(idle, dead, [this] { return deathTest(); });
    if (Attackable* life = monoHolder->attackable)
    {
        addBridge(idle, hit, [life] { return life->IsHit(); });
        addBridge(hit, idle, [life] { return !life->IsHit(); });
        addBridge(hit, dead, [this] { return deathTest(); });
    }
    switchCollider(false);
    if (BuffableObject* buffs = monoHolder->buffableObject)
        buffs->SetEnabled(false);
    stateMachine->SetState(birth, true);

    spawningIsActive = true;
    maxTime = Random::Global().Range(minDuration, maxDuration);
    time = maxTime * firstSpawnStartProgress;
}

void DarkClawBehaviour::UpdateUnit()
{
    UnitBehaviour::UpdateUnit();
    InteractiveObject* state = monoHolder->interactiveObject;
    AnimatedObject* animation = monoHolder->animatedObject;
    if (state && state->CurrentAction() == ActionState::Dead && !(animation && animation->IsPlaying()))
    {
        if (Spawnable* spawnable = GetComponent<Spawnable>())
            spawnable->Remove();
        else
            Destroy(GetGameObject());
        return;
    }
    if (!spawningIsActive || !heroAlive())
        return;
    time += Time::DeltaTime();
    if (time >= maxTime)
        Spawn();
}

void DarkClawBehaviour::Spawn()
{
    maxTime = Random::Global().Range(RESPAWN_MIN, RESPAWN_MAX);
    time = 0.0f;
    Vec2 direction = GeneralHelper::GetPointOnUnitCircle() * spawnRadius;
    Vec3 at = GetTransform()->Position() + Vec3(direction.x, 0.0f, direction.y);
    AssetLibrary* library = AssetLibrary::Current();
    const GameObject* spawned = library && !spawnPrefab.empty() ? library->Get(spawnPrefab) : nullptr;
    if (World* world = GetGameObject()->GetWorld(); world && spawned)
        world->Instantiate(*spawned, at, Quat(1.0f, 0.0f, 0.0f, 0.0f));
}

bool DarkClawBehaviour::deathTest() const
{
    const Attackable* life = monoHolder->attackable;
    return canDie && life && (life->IsDead() || !life->HasHealth());
}

bool DarkClawBehaviour::heroAlive() const
{
    UnitManager* units = UnitManager::Active();
    Attackable* hero = units ? units->HeroAttackable() : nullptr;
    return hero && hero->IsAlive();
}

void DarkClawBehaviour::onStateChangeHandler(State&)
{
    publishCurrentState();
}

void DarkClawBehaviour::switchCollider(bool on)
{
    if (Collider* collider = GetComponent<Collider>())
        collider->SetEnabled(on);
}

void DarkClawBehaviour::enterBirth()
{
    if (AnimatedObject* animation = monoHolder->animatedObject)
        animation->Play("birth");
    if (AudioHandler* audio = monoHolder->audioHandler)
        audio->Play(SoundType::Hello, GetTransform()->Position());
}

void DarkClawBehaviour::enterIdle()
{
    if (AnimatedObject* animation = monoHolder->animatedObject)
        animation->CrossFade("stand", 0.15f);
    if (BuffableObject* buffs = monoHolder->buffableObject)
        buffs->SetEnabled(true);
}

void DarkClawBehaviour::enterDeath()
{
    switchCollider(false);
    if (AudioHandler* audio = monoHolder->audioHandler)
        audio->Play(SoundType::Death, GetTransform()->Position());
    AnimatedObject* animation = monoHolder->animatedObject;
    if (animation)
        animation->Play("death");
    if (BuffableObject* buffs = monoHolder->buffableObject)
        buffs->RemoveAllOperatingBuffs();
    if (animation)
        animation->UpdateUnit();
    if (StandingObject* body = monoHolder->standingObject)
        body->die();
    spawningIsActive = false;
    for (ParticleSystem* system : GetGameObject()->GetComponentsInChildren<ParticleSystem>(true))
        system->Stop();
}

} // namespace qg
