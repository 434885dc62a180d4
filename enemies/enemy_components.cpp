#include "enemies/enemy_components.h"

#include "enemies/enemy.h"
#include "engine/assets/component_registry.h"

namespace qg
{

void RegisterEnemyComponents(ComponentRegistry& registry)
{
    registry.Register<Enemy>("Enemy")
        .template Field<bool>("isBoss", &Enemy::isBoss)
        .template Field<bool>("isRevivable", &Enemy::isRevivable)
        .template Field<bool>("removeScriptsOnDead", &Enemy::removeScriptsOnDead);
}

} // namespace qg
