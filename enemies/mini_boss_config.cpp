/*
 * Makes the enemy it sits on bigger, tougher and slower: Init renames the object, then scales and
 * tints it, then adjusts its combat and movement numbers. Most factors multiply the value already
 * there, so a second Init would compound them. Parts the object lacks are skipped.
 */
#include "enemies/mini_boss_config.h"

#include "enemies/enemy.h"
#include "enemies/flight/panical_object.h"
#include "engine/core/random.h"
#include "engine/render/resources/material.h"
#include "engine/render/components/skinned_mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "units/attack/attacking_object.h"
#include "units/combat/attackable.h"
#include "units/combat/material_color_data.h"
#include "units/movement/moving_object.h"

#include <algorithm>

namespace qg
{

void MiniBossConfig::Init()
{
    GetGameObject()->SetName("Boss");
    SetAppearance();
    SetStats();
}

void MiniBossConfig::SetAppearance()
{
    GameObject* object = GetGameObject();
    Transform& t = object->GetTransform();
    t.SetLocalScale(t.LocalScale() * scaleFactor);
    SkinnedMeshRenderer* model = MaterialColorData::ModelRenderer(*object);
    // The scale is already set here, so an object without a model or material still grows but
    // keeps its colour.
    if (!model || !model->SharedMaterial())
        return;
    const std::shared_ptr<Material>& material = model->GetMaterial();
    Color c = material->GetMainColor();
    Random& random = Random::Global();
    c.r += random.Range(-0.3f, 0.3f);
    c.g += random.Range(-0.3f, 0.3f);
    c.b += random.Range(-0.3f, 0.3f);
    material->SetMainColor(c);
}

void MiniBossConfig::SetStats()
{
    GameObject* object = GetGameObject();
    attackable = object->GetComponent<Attackable>();
    attackingObject = object->GetComponent<AttackingObject>();
    movingObj = object->GetComponent<MovingObject>();
    if (attackable)
    {
        attackable->SetMaxLife(attackable->MaxLife() * maxLifeFactor);
        attackable->chanceForHitAni = chanceForHitAni;
    }
    if (attackingObject)
    {
        attackingObject->attackDamage *= attackDamageFactor;
        // A factor above 1 means slower attacks: at the default 1.5 a cooldown of 2 becomes 3.
        attackingObject->attackCooldown *= attackCooldownFactor;
        // The floor applies before the factor: at the default 0.5, a chance of 0.2 becomes 0.1,
        // but with a floor of 0.3 it becomes 0.15.
        attackingObject->critChance = std::max(attackingObject->critChance, minCritChance) * critChanceFactor;
    }
    if (movingObj)
        movingObj->baseSpeedMultiplier *= speedFactor;
    if (Enemy* enemy = object->GetComponent<Enemy>())
    {
        enemy->miniBoss = true;
        enemy->isRevivable = false;
        enemy->removeScriptsOnDead = false;
    }
    if (PanicalObject* panical = object->GetComponent<PanicalObject>())
    {
        panical->SetEnabled(false);
        Destroy(panical);
    }
}

} // namespace qg
