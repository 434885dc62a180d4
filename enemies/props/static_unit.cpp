/*
 * Drives a unit's parts through three steps that a subclass calls: wakeParts, startParts, then
 * updateParts each frame. wakeParts must come first, since it sets the monoHolder the other two
 * read. The behaviour is last to wake and start but first in a frame.
 */
#include "enemies/props/static_unit.h"

#include "core/context/scope.h"
#include "engine/anim/clip_player.h"
#include "engine/scene/game_object.h"
#include "units/camera/gameplay_cam.h"
#include "units/movement/animated_object.h"
#include "units/parts/interactive_object.h"
#include "units/parts/mono_holder.h"
#include "units/parts/standing_object.h"
#include "units/parts/unit_behaviour.h"

namespace qg
{

void StaticUnit::wakeParts(UnitBehaviour* unitBehaviour)
{
    // The table may have filled itself before the other parts were added.
    monoHolder = MonoHolder::Of(*GetGameObject());
    monoHolder->Fill();
    if (AnimatedObject* anim = monoHolder->animatedObject.Get())
        anim->AwakeUnit();
    if (StandingObject* body = monoHolder->standingObject.Get())
        body->AwakeUnit();
    // May be null; the later steps then leave the behaviour out.
    behaviour = unitBehaviour;
    if (behaviour)
        behaviour->AwakeUnit();
}

void StaticUnit::startParts()
{
    if (AnimatedObject* anim = monoHolder->animatedObject.Get())
    {
        anim->StartUnit();
        if (ClipState* stand = anim->GetAni("stand"))
            stand->SetWrapMode(WrapMode::Loop);
    }
    if (StandingObject* body = monoHolder->standingObject.Get())
        body->StartUnit();
    if (behaviour)
        behaviour->StartUnit();
}

bool StaticUnit::updateParts()
{
    if (behaviour)
        behaviour->UpdateUnit();
    // Checked after the behaviour has run, so a change to Dead that it makes in this frame already
    // stops the animation update.
    InteractiveObject* io = monoHolder->interactiveObject.Get();
    if (io && io->CurrentAction() == ActionState::Dead)
        return false;
    if (GameplayCam* cam = ScopeOf(*this).Find<GameplayCam>().Get(); cam && cam->IsInCutScene())
        return false;
    if (AnimatedObject* anim = monoHolder->animatedObject.Get())
        anim->UpdateUnit();
    return true;
}

} // namespace qg
