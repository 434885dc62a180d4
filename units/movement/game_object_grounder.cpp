/*
 * Gives the object a mesh of its own in Start and reshapes it in Update whenever the object's
 * position or rotation has changed. Without a mesh, or at low quality, no copy is made and Update
 * does nothing.
 */
#include "units/movement/game_object_grounder.h"

#include "core/context/scope.h"
#include "core/records/options.h"
#include "engine/render/components/renderer.h"
#include "engine/render/resources/mesh.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "world/terrain/terrain_manager.h"

namespace qg
{

// A copy shapes a mesh of its own once it starts.
GameObjectGrounder::GameObjectGrounder(const GameObjectGrounder& other)
    : Component(other), aboveGround(other.aboveGround)
{
}

void GameObjectGrounder::Start()
{
    auto options = ScopeOf(*this).Find<Options>();
    if (options && options->qualitySetting == Options::Quality::Low)
    {
        SetEnabled(false);
        return;
    }
    Renderer* renderer = GetComponent<Renderer>();
    if (!renderer || !renderer->GetMesh())
        return;
    // Its own copy: the shared mesh of the template stays flat.
    mesh = std::make_shared<Mesh>(*renderer->GetMesh());
    renderer->SetMesh(mesh);
    // The unshaped vertices are kept as the source of every later reshape, so heights from an
    // earlier place do not carry over.
    vertices = mesh->Vertices();
}

void GameObjectGrounder::Update()
{
    if (!mesh)
        return;
    Transform* t = GetTransform();
    Vec3 position = t->Position();
    Quat rotation = t->Rotation();
    // The placed flag forces the first reshape even when the object stands at the default pose. A
    // change of scale alone does not trigger one.
    if (placed && position == lastPosition && rotation == lastRotation)
        return;
    const TerrainManager& terrain = TerrainManager::Of(ScopeOf(*this));
    float scaleZ = t->LocalScale().z;
    std::vector<Vec3> shaped = vertices;
    for (Vec3& v : shaped)
    {
        Vec3 world = t->TransformPoint(v);
        Vec3 ground = t->InverseTransformPoint(Vec3(world.x, terrain.HeightAt(world), world.z));
        // The lift is divided by the scale because it is added in local space: 0.2 at a scale of 2
        // becomes 0.1.
        v.z = ground.z + (scaleZ != 0.0f ? aboveGround / scaleZ : 0.0f);
    }
    mesh->SetVertices(std::move(shaped));
    lastPosition = position;
    lastRotation = rotation;
    placed = true;
}

} // namespace qg
