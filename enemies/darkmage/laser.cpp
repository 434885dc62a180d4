/*
 * Runs the dark mage's beam phase as a routine followed by per-frame tracking. ActivateLaser
 * starts laserSequence, which turns the model to an angle beside the hero and then switches the
 * beam and laserObjectIsActive on; from there Update calls track until the timer runs out.
 * DeactiveLaser ends the phase from either stage and raises laserFinished. The mage's MovingObject
 * is blocked from rotating meanwhile, because the laser writes the model's yaw itself.
 */
#include "enemies/darkmage/laser.h"

#include "core/context/scope.h"
#include "core/helpers/general_helper.h"
#include "core/sound/audio_handler.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/components/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/object_map.h"
#include "engine/scene/transform.h"
#include "units/buffs/buff_area.h"
#include "units/camera/camera_shaker.h"
#include "units/hero/player.h"
#include "units/movement/animated_object.h"
#include "units/movement/moving_object.h"
#include "units/parts/mono_holder.h"
#include "units/parts/unit_manager.h"

#include <algorithm>
#include <cmath>

namespace qg
{

void Laser::Awake()
{
    showBeam(false);
    monoHolder = MonoHolder::Of(*GetGameObject());
    if (BuffArea* area = buffArea.Get())
        touched.Listen(*area, area->wasTriggered,
                       [this](BuffableObject& struck) { LaserWasTouched(struck); });
    // Only the first side is random; DeactiveLaser flips it after each phase.
    laserDirection = Random::Global().Range(0, 2) == 0 ? Direction::Right : Direction::Left;
    playSourceFX(false);
}

void Laser::RemapReferences(const ObjectMap& map)
{
    for (Ref<ParticleSystem>& fx : laserSourceFX)
        map.Remap(fx);
    map.Remap(laserTransform);
    map.Remap(laserTransformHeightRotation);
    map.Remap(buffArea);
}

Transform* Laser::model() const
{
    if (monoHolder && monoHolder->ModelTransform())
        return monoHolder->ModelTransform();
    return GetTransform();
}

bool Laser::heroPosition(Vec3& at) const
{
    UnitManager* units = UnitManager::Of(*this);
    Player* hero = units ? units->Hero() : nullptr;
    if (!hero)
        return false;
    at = hero->GetTransform()->Position();
    return true;
}

float Laser::HeroBearing() const
{
    // Without a hero the model's own yaw comes back, so track sees a difference of 0 and leaves
    // the heading alone.
    Vec3 hero;
    if (!heroPosition(hero))
        return ModelYaw();
    return GeneralHelper::GetYRotationFromPosToPos(GetTransform()->Position(), hero);
}

float Laser::PreRotationAim() const
{
    // With the hero at bearing 90 and laserStartAngle 40, Left aims at 130 and Right at 50.
    float offset = laserDirection == Direction::Left ? laserStartAngle : -laserStartAngle;
    return HeroBearing() + offset;
}

float Laser::ModelYaw() const
{
    return YawOf(Forward(model()->Rotation()));
}

void Laser::setModelYaw(float yaw)
{
    model()->SetRotation(YawRotation(yaw));
}

void Laser::showBeam(bool shown)
{
    if (GameObject* beam = laserTransform.Get())
        beam->SetActive(shown);
}

void Laser::playSourceFX(bool on)
{
    for (const Ref<ParticleSystem>& fx : laserSourceFX)
        if (ParticleSystem* system = fx.Get())
        {
            if (on)
                system->Play();
            else
                system->Stop();
        }
}

void Laser::blockTurning(bool blocked)
{
    MovingObject* moving = monoHolder ? monoHolder->movingObject.Get() : nullptr;
    if (!moving)
        return;
    moving->SetBlockRotation(blocked);
    if (!blocked)
        moving->KeepModelHeading();
}

void Laser::ActivateLaser()
{
    laserPhaseIsActive = true;
    sequence = StartRoutine(laserSequence());
}

Routine Laser::laserSequence()
{
    if (AudioHandler* audio = monoHolder ? monoHolder->audioHandler.Get() : nullptr)
        audio->Play(SoundType::Attack, GetTransform()->Position());
    AnimatedObject* animation = monoHolder ? monoHolder->animatedObject.Get() : nullptr;
    if (animation)
        animation->Play("laserbegin");
    blockTurning(true);
    playSourceFX(true);

    // Swing beside the hero while the opening clip plays.
    float yaw = ModelYaw();
    for (;;)
    {
        // The aim is taken anew each frame because the hero may move. Both the angle and the clip
        // must be done, so a mage that arrives early keeps following the aim. At 500 degrees per
        // second a 0.02 second frame turns at most 10 degrees.
        float aim = PreRotationAim();
        float remaining = DeltaAngle(yaw, aim);
        if (std::abs(remaining) <= AIM_TOLERANCE && !(animation && animation->IsPlaying()))
            break;
        yaw = MoveTowardsAngle(yaw, aim, preRotationSpeed * Time::DeltaTime());
        setModelYaw(yaw);
        co_await NextFrame{};
    }

    if (animation)
        animation->Play("laserloop");
    showBeam(true);
    // No wait separates this flag from the timer below, so Update cannot track with a timer left
    // from an earlier phase.
    laserObjectIsActive = true;
    blockTurning(true);
    timer = laserTime;
}

void Laser::Update()
{
    if (laserObjectIsActive)
        track(Time::DeltaTime());
}

void Laser::track(float frameTime)
{
    // This is a share of the remaining angle, not a number of degrees. At speed 120 a frame of
    // 1/240 second closes half the gap, and one of 1/120 second or longer closes all of it; the
    // cap prevents overshooting.
    float fraction = std::min(1.0f, laserRotationSpeed * frameTime);
    float yaw = ModelYaw();
    yaw += DeltaAngle(yaw, HeroBearing()) * fraction;
    setModelYaw(yaw);
    if (GameObject* beam = laserTransform.Get())
        beam->GetTransform().SetRotation(YawRotation(yaw));

    Vec3 hero;
    if (GameObject* tilt = laserTransformHeightRotation.Get(); tilt && heroPosition(hero))
    {
        Vec3 to = hero + Vec3(0.0f, AIM_HEIGHT, 0.0f) - tilt->GetTransform().Position();
        // A zero-length vector cannot be normalised, so a target right at the pivot keeps the last
        // tilt.
        if (glm::length(to) > 1e-5f)
        {
            float pitch = EulerAngles(LookRotation(glm::normalize(to))).x;
            tilt->GetTransform().SetLocalRotation(EulerRotation(Vec3(pitch, 0.0f, 0.0f)));
        }
    }

    timer -= frameTime;
    if (timer <= 0.0f)
        DeactiveLaser();
}

void Laser::DeactiveLaser()
{
    if (!laserPhaseIsActive)
        return;
    // Ending the phase during the pre-rotation must stop the routine too, or it would go on to
    // show the beam.
    StopRoutine(sequence);
    playSourceFX(false);
    laserDirection = laserDirection == Direction::Left ? Direction::Right : Direction::Left;
    showBeam(false);
    laserObjectIsActive = false;
    blockTurning(false);
    // Cleared before the event is raised, so a listener sees an inactive laser and may start the
    // next phase at once.
    laserPhaseIsActive = false;
    laserFinished.Raise();
}

void Laser::LaserWasTouched(BuffableObject&)
{
    if (!laserObjectIsActive)
        return;
    if (CameraShaker* shaker = ScopeOf(*this).Find<CameraShaker>().Get())
        shaker->Shake(SHAKE_INTENSITY, SHAKE_DECAY);
}

} // namespace qg
