/*
 * Switches a pooled object on and off, and ends its use by telling the subscribers when a pool has
 * claimed it or by destroying it otherwise.
 */
#include "core/helpers/pooled_object.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace qg
{

void PooledObject::ToggleOn()
{
    GetGameObject()->SetActive(true);
    _isActive = true;
}

void PooledObject::ToggleOff()
{
    StopAllRoutines();
    GetGameObject()->SetActive(false);
    _isActive = false;
}

void PooledObject::ReturnOrDestroy()
{
    if (_isUseByObjectPool)
    {
        NotifyDisabled();
        return;
    }
    // Cleared at once, because the destruction itself waits for the end of the frame.
    _isActive = false;
    if (World* world = GetGameObject()->GetWorld())
        world->Destroy(GetGameObject());
}

void PooledObject::OnDestroy()
{
    if (_isUseByObjectPool)
        NotifyDestroyed();
}

} // namespace qg
