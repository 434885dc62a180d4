/*
 * Shows a running buff on its target in three forms: a sign parented to the unit, a tint of its
 * model, and an effect on its weapon with an optional light flash. StartVisualisation attaches the
 * copy and plays "rise"; EndVisualisation plays "expire" and sets a flag. The copy outlives that
 * call, because Update destroys its game object only once the clip or particles it watches are
 * done. The tint also shares MaterialColorData with the unit, setting its colour block at the
 * start and lifting it just before the copy goes.
 */
#include "units/buffs/buff_visualisation.h"

#include "core/context/scope.h"
#include "engine/anim/clip_player.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/components/particle_system.h"
#include "engine/render/components/skinned_mesh_renderer.h"
#include "engine/render/resources/material.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "units/combat/material_color_data.h"
#include "units/parts/interactive_object.h"
#include "world/lights/light_manager.h"
#include "world/lights/light_tweener.h"

#include <algorithm>

namespace qg
{

bool BuffVisualisation::playClip(const char* name)
{
    ClipPlayer* clips = GetGameObject()->GetComponentInChildren<ClipPlayer>();
    return clips && clips->Play(name);
}

bool BuffVisualisation::clipPlaying(const char* name) const
{
    const ClipPlayer* clips = GetGameObject()->GetComponentInChildren<ClipPlayer>();
    return clips && clips->IsPlaying(name);
}

void StatusBuffVisualisation::StartVisualisation(GameObject& targetObject)
{
    BuffVisualisation::StartVisualisation(targetObject);
    Transform& own = GetGameObject()->GetTransform();
    // The template's position becomes the offset over the unit.
    Vec3 offset = own.Position();
    // The offset was read before this call, because parenting changes what the position is
    // measured against. Written back as a local position, a template at (0, 2, 0) sits at (0, 2,
    // 0) in the unit's own space.
    own.SetParent(&targetObject.GetTransform(), false);
    own.SetLocalPosition(offset);
    Vec3 s = own.LocalScale();
    // The template's z scale becomes the sign's height and its depth is set to 1: (2, 1, 3) turns
    // into (2, 3, 1).
    own.SetLocalScale(Vec3(s.x, s.z, 1.0f));
    playClip("rise");
}

void StatusBuffVisualisation::EndVisualisation()
{
    playClip("expire");
    expireStarted = true;
}

void StatusBuffVisualisation::Update()
{
    // clipPlaying is also false without a ClipPlayer, so a sign that has none goes at the first
    // Update after its end.
    if (expireStarted && !clipPlaying("expire"))
        Destroy(GetGameObject());
}

// Runs at the start and again at the end. On failure the pointer is null, which turns setColor
// into a no-op, and both callers return before they set up a tween.
bool EffectDotVisualisation::findRenderer()
{
    GameObject* unit = target.Get();
    skinnedRenderer = unit ? MaterialColorData::ModelRenderer(*unit) : nullptr;
    if (!skinnedRenderer)
        LogError("no SkinnedMeshRenderer found in " + (unit ? unit->Name() : std::string("a removed unit")));
    return skinnedRenderer != nullptr;
}

void EffectDotVisualisation::setColor(const Color& color)
{
    if (skinnedRenderer && skinnedRenderer->SharedMaterial())
        skinnedRenderer->GetMaterial()->SetColor("_Color", color);
}

void EffectDotVisualisation::StartVisualisation(GameObject& targetObject)
{
    BuffVisualisation::StartVisualisation(targetObject);
    MaterialColorData& colours = MaterialColorData::Of(targetObject);
    colours.SetBlockColorChange(true);
    data = &colours;
    Transform& own = GetGameObject()->GetTransform();
    const InteractiveObject* unit = targetObject.GetComponent<InteractiveObject>();
    // The model is the preferred parent; a unit without one, or a target that is no
    // InteractiveObject, carries the effect on its root.
    Transform* model = unit && unit->Model() ? unit->Model() : &targetObject.GetTransform();
    Vec3 position = own.LocalPosition();
    Quat rotation = own.LocalRotation();
    own.SetParent(model, false);
    own.SetLocalPosition(position);
    own.SetLocalRotation(rotation);
    system = GetGameObject()->GetComponentInChildren<ParticleSystem>();
    usesParticleSystem = system.Get() != nullptr;
    playClip("rise");
    if (!findRenderer())
        return;
    sourceColor = curColor = colours.MainColor();
    targetColor = materialColoration;
    // Zero is what sets the tween going: Update blends for as long as timeSoFar is below
    // colorTweenDuration.
    timeSoFar = 0.0f;
}

void EffectDotVisualisation::EndVisualisation()
{
    for (ParticleSystem* particles : GetGameObject()->GetComponentsInChildren<ParticleSystem>())
        particles->Stop();
    ended = true;
    playClip("expire");
    if (!findRenderer())
        return;
    // The way back starts from the colour reached so far, so an early end does not jump. With a
    // duration of 0.5, a buff ended after 0.25 seconds fades from the half mixed colour.
    sourceColor = curColor;
    targetColor = data ? data->MainColor() : curColor;
    timeSoFar = 0.0f;
}

void EffectDotVisualisation::Update()
{
    if (timeSoFar < colorTweenDuration)
    {
        // The cap makes the last step end on a ratio of 1: at a duration of 0.5, 0.48 + 0.03 is
        // cut to 0.5, and the next frame skips the blend.
        timeSoFar = std::min(timeSoFar + Time::DeltaTime(), colorTweenDuration);
        curColor = Color::Lerp(sourceColor, targetColor,
                               colorTweenDuration > 0.0f ? timeSoFar / colorTweenDuration : 1.0f);
        setColor(curColor);
    }
    if (!usesParticleSystem || !ended)
        return;
    ParticleSystem* particles = system.Get();
    if (particles && particles->IsAlive())
        return;
    if (MaterialColorData* colours = data.Get())
    {
        // The particles may die before the fade back is complete, so the main colour is written
        // outright, and the block is lifted only after that.
        setColor(colours->MainColor());
        colours->SetBlockColorChange(false);
    }
    Destroy(GetGameObject());
}

void WeaponBuffVisualisation::StartVisualisation(GameObject& targetObject)
{
    BuffVisualisation::StartVisualisation(targetObject);
    if (changeLight)
    {
        // The id is kept so that EndVisualisation can stop the routine if it is still waiting.
        flash = StartRoutine(AnimateGlobalLight());
        if (auto lights = ScopeOf(*this).Find<LightManager>())
            if (LightTweener* player = lights->PlayerLight())
                player->TweenLight(lightColor, 2.0f, 0.2f);
    }
    Transform& own = GetGameObject()->GetTransform();
    // Falls back to the unit's root without a "WeaponEffect" node. Unlike the tint, which keeps
    // its template's placement, this effect is put at its parent's origin.
    Transform* weapon = targetObject.GetTransform().FindDeep("WeaponEffect");
    own.SetParent(weapon ? weapon : &targetObject.GetTransform(), false);
    own.SetLocalRotation(Quat(1.0f, 0.0f, 0.0f, 0.0f));
    own.SetLocalPosition(Vec3(0.0f));
    playClip("rise");
}

Routine WeaponBuffVisualisation::AnimateGlobalLight()
{
    auto lights = ScopeOf(*this).Find<LightManager>();
    if (LightTweener* global = lights ? lights->GlobalLight() : nullptr)
        global->TweenLight(lightColor, 2.0f, 0.1f);
    co_await WaitForSeconds{0.1f};
    // Looked up again, because the manager found before the wait may be gone after it.
    lights = ScopeOf(*this).Find<LightManager>();
    if (LightTweener* global = lights ? lights->GlobalLight() : nullptr)
        global->SetDefault(0.3f);
}

void WeaponBuffVisualisation::EndVisualisation()
{
    if (changeLight)
    {
        StopRoutine(flash);
        if (auto lights = ScopeOf(*this).Find<LightManager>())
            if (LightTweener* player = lights->PlayerLight())
                player->SetDefault(0.5f);
    }
    // The systems are gathered here for Update to wait on. They are held as handles, so one
    // destroyed meanwhile counts as finished; with none at all, the copy goes at the next Update,
    // whatever the clip is doing.
    particleSystems.clear();
    for (ParticleSystem* particles : GetGameObject()->GetComponentsInChildren<ParticleSystem>())
    {
        particles->Stop();
        particleSystems.emplace_back(particles);
    }
    ended = true;
    if (Transform* halo = GetGameObject()->GetTransform().Find("Halo"))
        halo->GetGameObject()->SetActive(false);
    playClip("expire");
}

void WeaponBuffVisualisation::Update()
{
    if (!ended)
        return;
    for (const Ref<ParticleSystem>& particles : particleSystems)
        if (particles && particles->IsAlive())
            return;
    Destroy(GetGameObject());
}

} // namespace qg
