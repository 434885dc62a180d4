/*
 * Moves a door between open and shut and keeps its animation, sound, collider and unit
 * registration in step. Each frame Update first runs updateGate, which the variants extend, then
 * asks the bound quest, then the hero's nearness, and last whether to shut behind him. openGate
 * and closeGate ignore a call for the state the gate is already in, and both work through
 * switchGate. The flags hasOpened and hasClosed remember earlier moves, so that a quest or the
 * hero's nearness does not repeat them.
 */
#include "levels/quests/gate.h"

#include "core/context/scope.h"
#include "core/sound/audio_handler.h"
#include "core/sound/sound_manager.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "levels/quests/quest.h"
#include "levels/quests/quest_item_parts.h"
#include "units/combat/attackable.h"
#include "units/movement/animated_object.h"
#include "units/parts/mono_holder.h"
#include "units/parts/standing_object.h"
#include "units/parts/unit_manager.h"
#include "world/layout/level_section.h"

#include <limits>

namespace qg
{

void Gate::Awake()
{
    monoHolder = MonoHolder::Of(*GetGameObject());
    if (monoHolder->animatedObject)
        monoHolder->animatedObject->AwakeUnit();
    if (monoHolder->standingObject)
        monoHolder->standingObject->AwakeUnit();
}

void Gate::startGate()
{
    if (monoHolder->animatedObject)
        monoHolder->animatedObject->StartUnit();
    if (monoHolder->standingObject)
        monoHolder->standingObject->StartUnit();
    if (GameObject* hero = QuestItemParts::Hero(ScopeOf(*this)))
        playerTransform.Reset(hero);
    // A gate placed open goes through the normal opening, so the registry and the collider follow
    // as well.
    if (isOpen)
        openGate(false);
}

void Gate::OnDestroy()
{
    // monoHolder is null if Awake never ran.
    if (monoHolder && monoHolder->standingObject)
        monoHolder->standingObject->DestroyUnit();
}

bool Gate::ColliderOn() const
{
    Collider* body = QuestItemParts::ColliderOf(*GetGameObject());
    return body && body->IsActiveAndEnabled();
}

void Gate::playSound(bool opening)
{
    // The model's own audio handler goes first; the clips set on the gate are used only without
    // one.
    if (monoHolder->audioHandler)
    {
        monoHolder->audioHandler->Play(opening ? SoundType::Open : SoundType::Close,
                                       GetTransform()->Position());
        return;
    }
    const SoundEffectClip clip = opening ? openSound : closeSound;
    if (clip == SoundEffectClip::NONE || clip == SoundEffectClip::UNDEFINED)
        return;
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayClip(clip, GetTransform()->Position(), 1.0f);
}

void Gate::openGate(bool withSound)
{
    // Also keeps a repeated call from restarting the collider countdown.
    if (gateIsOpen)
        return;
    switchGate(true, withSound);
    hasOpened = true;
    // Noted at the moment of opening, since Update later needs to know whether the hero came
    // through or was already inside. Without a known hero this is false.
    openedFromInside = heroInsideSection();
    curGateDelay = colliderRemoveDelay;
}

void Gate::closeGate(bool withSound)
{
    if (!gateIsOpen)
        return;
    switchGate(false, withSound);
    // The collider returns at once, whereas opening removes it after a delay.
    if (Collider* body = QuestItemParts::ColliderOf(*GetGameObject()))
        body->SetEnabled(true);
}

// An open gate is neither a unit nor a target of the registry.
void Gate::switchGate(bool open, bool withSound)
{
    if (monoHolder->animatedObject)
        monoHolder->animatedObject->Play(open ? "open" : "close");
    if (withSound)
        playSound(open);
    Attackable* life = monoHolder->attackable.Get();
    StandingObject* body = monoHolder->standingObject.Get();
    // Opening removes and shutting adds. The callers' check of gateIsOpen keeps these calls in
    // pairs, so do not call switchGate without it.
    if (UnitManager* units = ScopeOf(*this).Get<UnitManager>())
    {
        if (life)
            open ? units->removeFromAttackables(life) : units->addToAttackables(life);
        if (body)
            open ? units->RemoveFromUnits(body) : units->AddToUnits(body);
    }
    if (life)
        life->SetEnabled(!open);
    gateIsOpen = open;
}

void Gate::SucceedQuest()
{
    QuestItem::SucceedQuest();
    openGate(true);
}

float Gate::heroDistance() const
{
    if (GameObject* hero = playerTransform.Get())
        return glm::distance(hero->GetTransform().Position(), GetTransform()->Position());
    // With no hero every "nearer than" test fails, so the gate neither opens nor shows help.
    return std::numeric_limits<float>::infinity();
}

bool Gate::heroInsideSection() const
{
    GameObject* hero = playerTransform.Get();
    return hero && section && section->IsInsideSection(hero->GetTransform().Position());
}

void Gate::updateGate()
{
    if (gateIsOpen)
    {
        if (curGateDelay > 0.0f)
        {
            // The collider stays while the opening animation runs. With a delay of 0.8 and frames
            // of 0.3 s the rest is 0.5, 0.2, then -0.1, and the third frame switches it off.
            curGateDelay -= Time::DeltaTime();
            if (curGateDelay < 0.0f)
                if (Collider* body = QuestItemParts::ColliderOf(*GetGameObject()))
                    body->SetEnabled(false);
        }
        return;
    }
    Quest* bound = GetQuest();
    if (bound && !bound->IsFinished())
    {
        const bool inside = heroDistance() < minDistanceForNotification;
        // Help appears on the step into range, not on each frame; the hero has to leave the range
        // and return to see it again.
        if (inside != playerInside)
        {
            playerInside = inside;
            if (inside)
                bound->ShowHelp();
        }
    }
    if (monoHolder->attackable && monoHolder->attackable->HitImpulse() && monoHolder->animatedObject)
    {
        // Stopped first so that a new blow starts the clip over.
        monoHolder->animatedObject->Stop("hit");
        monoHolder->animatedObject->Play("hit");
    }
}

void Gate::Update()
{
    // The hero is made after the gates.
    if (!playerTransform)
        if (GameObject* hero = QuestItemParts::Hero(ScopeOf(*this)))
            playerTransform.Reset(hero);
    updateGate();
    if (Quest* bound = GetQuest())
    {
        // An unfinished quest ends the update here, so neither nearness nor the shutting behind
        // the hero applies until it is done.
        if (!bound->IsFinished())
            return;
        // A finished quest opens the gate only if it has never been open; otherwise a gate shut
        // behind the hero would spring open again.
        if (!hasOpened)
        {
            openGate(true);
            return;
        }
    }
    // With staysClosed set, nearness works until the gate has shut behind the hero once; without
    // it, nearness works every time.
    if ((!hasClosed || !staysClosed) && autoOpen && !gateIsOpen && mayOpenByProximity() &&
        heroDistance() < playerDistance)
    {
        openGate(true);
        return;
    }
    // The hero must have come through: a gate that opened while he was already inside its section
    // stays open.
    if (gateIsOpen && !hasClosed && staysClosed && !openedFromInside && heroInsideSection())
    {
        closeGate(true);
        hasClosed = true;
    }
}

void AutoGate::updateGate()
{
    Gate::updateGate();
    // Sits in updateGate because that runs ahead of the quest check in Update, which would
    // otherwise return first.
    if (!gateIsOpen && heroDistance() < playerDistance)
        openGate(true);
}

void CloseGate::updateGate()
{
    Gate::updateGate();
    // hasClosed is not set here, so the gate can open by nearness again once the hero has left the
    // section.
    if (gateIsOpen && heroInsideSection())
        closeGate(true);
}

} // namespace qg
