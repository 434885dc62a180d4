/*
 * Sets a trigger volume at terrain height when the level starts, then tells the tutorial
 * controller once the player has walked out of it. Without touch controls the object destroys
 * itself at start, so no lesson is tracked.
 */
#include "ui/tutorial/tutorial_joystick_zone.h"

#include "core/context/scope.h"
#include "core/records/options.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "ui/tutorial/tutorial_controller.h"
#include "world/terrain/terrain_manager.h"

namespace qg
{

void TutorialJoystickZone::Start()
{
    if (!Options::HasTouchControls)
    {
        GetGameObject()->GetWorld()->Destroy(GetGameObject());
        return;
    }
    Transform& t = GetGameObject()->GetTransform();
    const Vec3 at = t.Position();
    // Only the height is replaced; x and z stay as placed.
    t.SetPosition(Vec3(at.x, TerrainManager::Of(ScopeOf(*this)).HeightAt(at), at.z));
}

void TutorialJoystickZone::OnTriggerExit(Collider& other)
{
    if (left || other.GetGameObject()->Name() != "Player")
        return;
    left = true;
    if (TutorialController* panel = TutorialController::OfLevel(ScopeOf(*this)))
        panel->TutorialJoystickEnd();
    GetGameObject()->GetWorld()->Destroy(GetGameObject());
}

} // namespace qg
