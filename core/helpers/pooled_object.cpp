#include "core/helpers/pooled_object.h"

#include "engine/scene/game_object.h"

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

void PooledObject::OnDestroy()
{
    if (_isUseByObjectPool)
        NotifyDestroyed();
}

} // namespace qg
