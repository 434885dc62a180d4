#pragma once

#include "engine/core/maths.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

#include <concepts>
#include <optional>

namespace qg
{

// Creation of objects from templates in the current world. The copy is
// named exactly like its template.
class GameObjectFactory
{
public:
    // Position defaults to the origin, rotation to the identity, scale to
    // the template's own. Null (with a warning) without a template or world.
    static GameObject* Instantiate(const GameObject* original, std::optional<Vec3> position = std::nullopt,
                                   std::optional<Quat> rotation = std::nullopt,
                                   std::optional<Vec3> scale = std::nullopt);

    // The same for the object that holds templatePart; returns the copy's
    // counterpart of that part. Rotation defaults to the template's own.
    template <class T>
    requires std::derived_from<T, Component>
    static T* Instantiate(const T* templatePart, std::optional<Vec3> position = std::nullopt,
                          std::optional<Quat> rotation = std::nullopt,
                          std::optional<Vec3> scale = std::nullopt)
    {
        if (!templatePart || !templatePart->GetGameObject())
        {
            warnMissing();
            return nullptr;
        }
        const GameObject& owner = *templatePart->GetGameObject();
        GameObject* copy =
            Instantiate(&owner, position,
                        rotation ? rotation : std::optional<Quat>(owner.GetTransform().Rotation()), scale);
        if (!copy)
            return nullptr;
        // The part that stands where templatePart stands among the parts of its type.
        std::vector<T*> originals = owner.GetComponents<T>();
        std::vector<T*> copies = copy->GetComponents<T>();
        for (size_t i = 0; i < originals.size() && i < copies.size(); ++i)
            if (originals[i] == templatePart)
                return copies[i];
        return copy->GetComponent<T>();
    }

private:
    static void warnMissing();
};

} // namespace qg
