/*
 * Registers the collider components under their template names, with a function for each text
 * property. Such a function parses the text, hands the value to the component and returns whether
 * the text was accepted; text that fails to parse leaves the component as it was. Each type first
 * gets the shared trigger and centre properties and then adds its own.
 */
#include "engine/physics/physics_components.h"

#include "engine/assets/component_registry.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/mesh_collider.h"

namespace qg
{

namespace
{
// A property read by parse and handed to the component's setter.
template <class T, class Parsed, class Setter>
std::function<bool(T&, std::string_view)> viaSetter(std::optional<Parsed> (*parse)(std::string_view),
                                                    Setter set)
{
    return [parse, set](T& c, std::string_view text)
    {
        auto v = parse(text);
        if (v)
            (c.*set)(*v);
        return v.has_value();
    };
}

// The setters may be inherited: viaSetter deduces the member pointer's own type, and a pointer to
// a base member works on a T.
template <class T>
ComponentRegistry::Builder<T> colliderType(ComponentRegistry& registry, const std::string& name)
{
    auto builder = registry.Register<T>(name);
    builder.Property("isTrigger", viaSetter<T>(ParseBool, &T::SetTrigger))
        .Property("center", viaSetter<T>(ParseVec3, &T::SetCenter));
    return builder;
}

// The match is exact, so a lower-case "y" is refused and the direction stays as it is.
bool setDirection(CapsuleCollider& c, std::string_view text)
{
    static const std::pair<std::string_view, int> AXES[] = {{"X", 0}, {"Y", 1}, {"Z", 2},
                                                            {"0", 0}, {"1", 1}, {"2", 2}};
    for (const auto& [name, axis] : AXES)
        if (name == text)
        {
            c.SetDirection(axis);
            return true;
        }
    return false;
}

// Vertices and triangles may come in either order; the mesh is set from both.
bool setVertices(MeshCollider& c, std::string_view text)
{
    auto numbers = ParseFloatList(text);
    // Six numbers give two vertices; seven are refused.
    if (!numbers || numbers->size() % 3 != 0)
        return false;
    std::vector<Vec3> vertices;
    for (size_t i = 0; i < numbers->size(); i += 3)
        vertices.emplace_back((*numbers)[i], (*numbers)[i + 1], (*numbers)[i + 2]);
    // The indices set so far are carried over, so whichever property comes second completes the
    // mesh. After the first one, the other list is still empty.
    c.SetMesh(std::move(vertices), c.Mesh() ? c.Mesh()->indices : std::vector<uint32_t>{});
    return true;
}
bool setTriangles(MeshCollider& c, std::string_view text)
{
    std::vector<uint32_t> indices;
    for (const std::string& item : SplitList(text))
    {
        auto v = ParseInt(item);
        // A negative number would wrap to a huge index in the cast. Indices are not compared with
        // the vertex count here, since the vertices may come later.
        if (!v || *v < 0)
            return false;
        indices.push_back(uint32_t(*v));
    }
    if (indices.size() % 3 != 0)
        return false;
    c.SetMesh(c.Mesh() ? c.Mesh()->vertices : std::vector<Vec3>{}, std::move(indices));
    return true;
}
} // namespace

void RegisterPhysicsComponents(ComponentRegistry& registry)
{
    colliderType<BoxCollider>(registry, "BoxCollider")
        .Property("size", viaSetter<BoxCollider>(ParseSize, &BoxCollider::SetSize));
    colliderType<CapsuleCollider>(registry, "CapsuleCollider")
        .Property("radius", viaSetter<CapsuleCollider>(ParseLength, &CapsuleCollider::SetRadius))
        .Property("height", viaSetter<CapsuleCollider>(ParseLength, &CapsuleCollider::SetHeight))
        .Property("direction", setDirection);
    colliderType<MeshCollider>(registry, "MeshCollider")
        .Property("vertices", setVertices)
        .Property("triangles", setTriangles);
    colliderType<CharacterController>(registry, "CharacterController")
        .Property("radius", viaSetter<CharacterController>(ParseLength, &CharacterController::SetRadius))
        .Property("height", viaSetter<CharacterController>(ParseLength, &CharacterController::SetHeight))
        .Property("skinWidth",
                  viaSetter<CharacterController>(ParseLength, &CharacterController::SetSkinWidth));
}

} // namespace qg
