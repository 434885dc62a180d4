/*
 * Turns the needle towards the goal and asks for a hint when the hero backtracks. StartUnit
 * supplies the hero and camera yaw; without a hero the needle stays still. Update refreshes the
 * target before the rotation that uses it, and leaves out the progress check on boss levels.
 */
#include "ui/display/compass.h"

#include "core/helpers/general_helper.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/ui/widgets/ui_sprite.h"

#include <algorithm>
#include <cmath>

namespace qg
{

void Compass::StartUnit(Transform* player, float cameraYaw)
{
    this->player.Reset(player ? player->GetGameObject() : nullptr);
    cameraOffset = cameraYaw;
    needleImage.Reset(GetGameObject()->GetComponent<UiSprite>());
}

void Compass::Update()
{
    UpdateTargetPos();
    startTime += Time::DeltaTime();
    calculateNewRotation();
    if (!(links.isBossLevel && links.isBossLevel()))
        CheckProgress();
}

void Compass::UpdateTargetPos()
{
    if (!links.goalPosition)
        return;
    // Without a goal the last target stays in use.
    if (std::optional<Vec3> goal = links.goalPosition())
        nextTarget = {goal->x, goal->z};
}

void Compass::calculateNewRotation()
{
    GameObject* hero = player.Get();
    if (!hero)
        return;
    Vec3 heroPos = hero->GetTransform().Position();
    Vec2 toGoal = nextTarget - Vec2(heroPos.x, heroPos.z);
    // On the goal itself there is no direction: the needle keeps its own.
    if (glm::length(toGoal) > 1e-4f)
    {
        float heading = GeneralHelper::Vec2Deg(glm::normalize(toGoal));
        float delta = cameraOffset - heading - virtualDeg;
        // This takes the short way round: a delta of -340 becomes 20.
        if (delta < -180.0f)
            delta += 360.0f;
        if (delta > 180.0f)
            delta -= 360.0f;
        virtualDeg += delta * speed * Time::DeltaTime();
    }
    // The swing shrinks evenly, to half its softness midway through duration, and the clamp keeps
    // it at zero afterwards.
    float swing = std::sin(startTime) * std::clamp(1.0f - startTime / duration, 0.0f, 1.0f) * softness;
    GetTransform()->SetLocalEulerAngles({0.0f, 0.0f, swing + virtualDeg});
}

void Compass::CheckProgress()
{
    if (!links.isBacktracking || !links.isBacktracking())
        return;
    float now = float(Time::RealTime());
    if (now - lastNotification <= notificationInterval)
        return;
    // The time is stored only when the callback returns true; otherwise the next update tries
    // again.
    if (links.tutorialCompass && links.tutorialCompass())
        lastNotification = now;
}

void Compass::RemapReferences(const ObjectMap& map)
{
    map.Remap(needleImage);
}

} // namespace qg
