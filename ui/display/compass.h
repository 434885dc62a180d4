#pragma once

#include "engine/core/maths.h"
#include "engine/scene/component.h"
#include "engine/scene/object_map.h"

#include <functional>
#include <optional>

namespace qg
{

class UiSprite;

// The needle that points along the level towards the current goal, as seen
// by the fixed-angle camera; it swings once when it starts and asks for the
// compass tutorial when the hero walks backwards.
class Compass : public Component
{
public:
    QG_COMPONENT(Compass)

    static constexpr float speed = 6.0f;
    static constexpr float duration = 4.0f;
    static constexpr float softness = 60.0f;
    static constexpr float notificationInterval = 30.0f;

    // What the compass reads of the running level; the start-up wiring sets them.
    struct Links
    {
        std::function<std::optional<Vec3>()> goalPosition;
        std::function<bool()> isBacktracking;
        std::function<bool()> isBossLevel;
        // Asks the tutorial panel for the compass step; true when it shows.
        std::function<bool()> tutorialCompass;
    };
    Links links;

    Vec2 nextTarget{0.0f, 0.0f};
    float cameraOffset = 0.0f;
    float startTime = 0.0f;
    float virtualDeg = 0.0f;
    float lastNotification = 0.0f;
    Ref<UiSprite> needleImage;

    // The hero's transform and the camera rig's turn about the vertical axis.
    void StartUnit(Transform* player, float cameraYaw);
    void UpdateTargetPos();
    void calculateNewRotation();
    void CheckProgress();

    void Update() override;
    void RemapReferences(const ObjectMap& map) override;

private:
    Ref<GameObject> player;
};

} // namespace qg
