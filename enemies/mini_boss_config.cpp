#include "enemies/mini_boss_config.h"

#include "enemies/enemy.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "units/combat/attackable.h"
#include "units/movement/moving_object.h"

namespace qg
{

void MiniBossConfig::Init()
{
    GameObject* object = GetGameObject();
    object->SetName("Boss");
    Transform& t = object->GetTransform();
    t.SetLocalScale(t.LocalScale() * scaleFactor);
    if (Attackable* life = object->GetComponent<Attackable>())
    {
        life->SetMaxLife(life->MaxLife() * maxLifeFactor);
        life->chanceForHitAni = chanceForHitAni;
    }
    if (MovingObject* moving = object->GetComponent<MovingObject>())
        moving->baseSpeedMultiplier *= speedFactor;
    if (Enemy* enemy = object->GetComponent<Enemy>())
    {
        enemy->miniBoss = true;
        enemy->isRevivable = false;
        enemy->removeScriptsOnDead = false;
    }
}

} // namespace qg
