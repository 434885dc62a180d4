/*
 * Indexes the clips of a unit's model by short name and plays them. StartUnit finds the clip
 * player and fills the index and the list of attack clips; the playback and speed methods then
 * look clips up through GetAni. The index of the current attack clip links the methods that start
 * an attack to UpdateUnit, which holds that clip near its end, and to the length query. Before
 * StartUnit has run, lookups find nothing.
 */
#include "units/movement/animated_object.h"

#include "engine/anim/clip_player.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "units/movement/moving_object.h"
#include "units/parts/interactive_object.h"
#include "units/parts/mono_holder.h"

namespace qg
{

void AnimatedObject::AwakeUnit()
{
    monoHolder = MonoHolder::Of(*GetGameObject());
}

void AnimatedObject::StartUnit()
{
    // Covers a start without an earlier awake, or one that found no part table.
    if (!monoHolder)
        AwakeUnit();
    Transform* model =
        monoHolder && monoHolder->interactiveObject ? monoHolder->interactiveObject->Model() : nullptr;
    animatedModel = model ? model->GetGameObject()->GetComponent<ClipPlayer>() : nullptr;
    if (!animatedModel)
        animatedModel = GetGameObject()->GetComponentInChildren<ClipPlayer>();
    // Cleared before the model check, so a restart without a model leaves no names from the
    // previous one.
    anis.clear();
    attack.clear();
    if (!animatedModel)
    {
        LogWarning("Unit " + GetGameObject()->Name() + " has no animated model");
        return;
    }
    for (const ClipState& clip : animatedModel->Clips())
    {
        const std::string& name = clip.Name();
        // Only the first underscore splits the name: \"orc_attack_01\" becomes \"attack_01\" and
        // is also listed as an attack. A clip without an underscore cannot be reached by short
        // name.
        size_t underscore = name.find('_');
        if (underscore == std::string::npos)
            continue;
        std::string shortName = name.substr(underscore + 1);
        if (shortName.find("attack") != std::string::npos)
            attack.push_back(shortName);
        // When two clips share a short name, the later one wins.
        anis[shortName] = name;
    }
    fitDashClip();
}

void AnimatedObject::fitDashClip()
{
    ClipState* dash = GetAni("dash");
    MovingObject* moving = monoHolder ? monoHolder->movingObject.Get() : nullptr;
    if (!dash || !moving)
        return;
    float duration = moving->dashTime * moving->dashTimeMultiplier;
    // A clip of 0.6 seconds for a dash of 0.3 seconds runs at speed 2. The check above keeps a
    // zero dash time out of the division.
    if (duration > 0.0f)
        dash->SetSpeed(dash->Length() / duration);
}

void AnimatedObject::UpdateUnit()
{
    // Units without an attacking part are left alone, so their attack clips may run past 99 %.
    if (!monoHolder || !monoHolder->attackingObject || attack.empty())
        return;
    if (ClipState* clip = GetAni(attack[size_t(curAttackIndex)]))
        if (clip->NormalizedTime() > 0.99f)
            clip->SetNormalizedTime(0.99f);
}

ClipState* AnimatedObject::GetAni(std::string_view name) const
{
    auto it = anis.find(name);
    if (it == anis.end() || !animatedModel)
        return nullptr;
    return animatedModel->GetState(it->second);
}

float AnimatedObject::GetLength(std::string_view name) const
{
    ClipState* clip = GetAni(name);
    return clip ? clip->Length() : 0.0f;
}

ClipState* AnimatedObject::clipToPlay(std::string_view name) const
{
    ClipState* clip = GetAni(name);
    if (!clip)
        LogWarning("Unit " + GetGameObject()->Name() + " has no animation '" + std::string(name) + "'");
    return clip;
}

void AnimatedObject::Play(std::string_view animationName)
{
    if (ClipState* clip = clipToPlay(animationName))
        animatedModel->Play(clip->Name());
}

void AnimatedObject::CrossFade(std::string_view animationName, float fadingTime)
{
    if (ClipState* clip = clipToPlay(animationName))
        animatedModel->CrossFade(clip->Name(), fadingTime);
}

void AnimatedObject::Stop(std::string_view animationName)
{
    // Looked up with GetAni and not clipToPlay, so stopping a clip the unit lacks logs no warning.
    if (ClipState* clip = GetAni(animationName))
        animatedModel->Stop(clip->Name());
}

void AnimatedObject::PlayBackwards(std::string_view animationName)
{
    ClipState* clip = clipToPlay(animationName);
    if (!clip)
        return;
    clip->SetSpeed(-1.0f);
    // With a negative speed the clip has to begin at its end; from time 0 there would be nothing
    // left to play.
    clip->SetTime(clip->Length());
    animatedModel->Play(clip->Name());
}

void AnimatedObject::Pause()
{
    if (animatedModel)
        animatedModel->Pause();
}

void AnimatedObject::startAttackClip(int index)
{
    // The index must lie inside the attack list, as it is used unchecked here and in later reads.
    curAttackIndex = index;
    CrossFade(attack[size_t(index)], stdCrossfadeDuration);
}

void AnimatedObject::showRandomAttackAni()
{
    if (attack.empty())
        return;
    startAttackClip(Random::Global().Range(0, int(attack.size())));
}

void AnimatedObject::showAttackAni(std::string_view attackAniName)
{
    for (size_t i = 0; i < attack.size(); ++i)
        if (attack[i] == attackAniName)
        {
            startAttackClip(int(i));
            return;
        }
    // The current index is unchanged here, so the previous attack clip stays the one that is held
    // and measured.
    LogWarning("Unit " + GetGameObject()->Name() + " has no animation '" + std::string(attackAniName) + "'");
}

void AnimatedObject::SetAttackAnimationSpeed(float value)
{
    attackAnimationSpeed = value;
    // Fitted again here, so a dash time changed since the start takes effect. The dash clip
    // follows the dash time and not the attack speed.
    fitDashClip();
    for (const std::string& name : attack)
        if (ClipState* clip = GetAni(name))
            clip->SetSpeed(value);
}

void AnimatedObject::SetMovementAnimationSpeed(float value)
{
    movementAnimationSpeed = value;
    if (ClipState* run = GetAni("run"))
        run->SetSpeed(value);
}

float AnimatedObject::CurrentAttackingClipLength() const
{
    if (attack.empty())
        return 0.0f;
    ClipState* clip = GetAni(attack[size_t(curAttackIndex)]);
    if (!clip || clip->Speed() == 0.0f)
        return 0.0f;
    // A clip of 1.2 seconds at speed 1.5 takes 0.8 seconds. Speed 0 was turned away above, as it
    // would divide by zero.
    return clip->Length() / clip->Speed();
}

bool AnimatedObject::IsPlaying() const
{
    return animatedModel && animatedModel->IsPlaying();
}

bool AnimatedObject::IsAnimationComplete(std::string_view name, float tolerance) const
{
    ClipState* clip = GetAni(name);
    // A tolerance of 0.05 counts the clip as complete above 95 %. An attack clip that UpdateUnit
    // has set back to 99 % needs a tolerance above 0.01 to pass.
    return clip && clip->NormalizedTime() > 1.0f - tolerance;
}

void AnimatedObject::TakeSlot(MonoHolder& table)
{
    MonoHolder::Take(table.animatedObject, *this);
}

} // namespace qg
