/*
 * Hands out the template's inventory, creating it when missing and claiming it when it has no
 * living owner.
 */
#include "world/monsters/monster_template.h"

namespace qg
{

Inventory& MonsterTemplate::GetInventory()
{
    if (!inventory)
        inventory = std::make_shared<Inventory>();
    if (!inventory->Owner())
        inventory->SetOwner(this);
    return *inventory;
}

} // namespace qg
