/*
 * Copies a template into the current world, using the origin and the identity rotation where the
 * caller gives none. The component overload in the header also goes through this Instantiate, then
 * looks up the matching part on the copy.
 */
#include "core/helpers/game_object_factory.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace qg
{

void GameObjectFactory::warnMissing()
{
    LogWarning("Template is missing, nothing was instantiated");
}

GameObject* GameObjectFactory::Instantiate(const GameObject* original, std::optional<Vec3> position,
                                           std::optional<Quat> rotation, std::optional<Vec3> scale)
{
    // Tested before the world, because the error below reads the template's name.
    if (!original)
    {
        warnMissing();
        return nullptr;
    }
    World* world = World::Current();
    if (!world)
    {
        LogError("No world to instantiate " + original->Name() + " in");
        return nullptr;
    }
    GameObject* copy = world->Instantiate(*original, position.value_or(Vec3(0.0f)),
                                          rotation.value_or(Quat(1.0f, 0.0f, 0.0f, 0.0f)));
    if (scale)
        copy->GetTransform().SetLocalScale(*scale);
    return copy;
}

} // namespace qg
