/*
 * Keeps one game and one level context pointer per world in a world service, and answers each
 * lookup from the innermost one set. The lookups accept a world with no slot and a null world
 * pointer alike.
 */
#include "core/context/scope.h"

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace qg
{

namespace
{
class ScopeSlot : public WorldService
{
public:
    explicit ScopeSlot(World&) {}
    // Neither pointer is owned. Null means nothing is attached at that scope, so attaching null
    // detaches it.
    Context* game = nullptr;
    Context* level = nullptr;
};

const Context& detached()
{
    // Built on first use and then shared, so the reference ScopeOf returns stays valid even when
    // there is no world.
    static const Context none("detached");
    return none;
}
} // namespace

void AttachGameContext(World& world, Context* game)
{
    world.GetService<ScopeSlot>().game = game;
}

void AttachLevelContext(World& world, Context* level)
{
    world.GetService<ScopeSlot>().level = level;
}

const Context* AttachedGameContext(const World& world)
{
    const ScopeSlot* slot = world.FindService<ScopeSlot>();
    return slot ? slot->game : nullptr;
}

const Context& ScopeOf(const World* world)
{
    const ScopeSlot* slot = world ? world->FindService<ScopeSlot>() : nullptr;
    if (slot && slot->level)
        return *slot->level;
    if (slot && slot->game)
        return *slot->game;
    return detached();
}

const Context& ScopeOf(const Component& part)
{
    // A template's parts live outside every world: they read the running one's.
    const GameObject* owner = part.GetGameObject();
    const World* world = owner ? owner->GetWorld() : nullptr;
    // With no current world either, the pointer overload ends at the detached context.
    return ScopeOf(world ? world : World::Current());
}

} // namespace qg
