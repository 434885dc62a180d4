#pragma once

#include "engine/core/handle.h"
#include "engine/core/maths.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "world/loot/inventory.h"

#include <cstdint>
#include <memory>
#include <string>

namespace qg
{

class MapBlock;

// A placed monster that does not exist yet; the unit registry creates it
// when the hero comes near.
class MonsterTemplate : public IInventoryOwner
{
public:
    Vec3 WorldPosition() const override { return position; }
    // Made empty on first use.
    Inventory& GetInventory() override;

    GameObject* model = nullptr;
    // The resource path the model was asked for (kept for the log and tests).
    std::string modelPath;
    Vec3 position{0.0f};
    int32_t sectionId = 0;
    MapBlock* startBlock = nullptr;
    bool spawned = false;
    Ref<GameObject> spawnedObject;
    // The live unit's enemy root part, set and cleared by the unit registry.
    Ref<Component> spawnedEnemy;
    bool mirrored = false;
    bool persistent = false;
    bool isMiniBoss = false;
    bool isGatekeeper = false;
    std::shared_ptr<Inventory> inventory;
};

} // namespace qg
