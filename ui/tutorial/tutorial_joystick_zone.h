#pragma once

#include "engine/scene/component.h"

namespace qg
{

// The trigger volume at the tutorial level's start: the hero walking out
// of it ends the stick lesson.
class TutorialJoystickZone : public Component
{
public:
    QG_COMPONENT(TutorialJoystickZone)

    void Start() override;
    void OnTriggerExit(Collider& other) override;

private:
    bool left = false; // ends the lesson once, though it is destroyed at the frame's end
};

} // namespace qg
