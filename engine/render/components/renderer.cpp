/*
 * Holds what is drawn and with which material, and reports changes of static renderers through two
 * counters shared by all renderers. Enabling, disabling, destruction and the setters of mesh,
 * material and static mark go through markStaticChanged, which moves one counter or both;
 * StaticBatcher compares them with the values it saved. Bounds and drawability ask the virtual
 * DrawMesh, so they follow what a subclass really draws.
 */
#include "engine/render/components/renderer.h"

#include "engine/render/resources/material.h"
#include "engine/render/resources/mesh.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace qg
{

namespace
{
uint64_t staticVersion = 1;
uint64_t staticRebuildVersion = 1;
} // namespace

Renderer::Renderer() = default;

// The copy starts with instanced false even where other has a material of its own, so the first
// GetMaterial on it makes a separate one.
Renderer::Renderer(const Renderer& other)
    : Component(other), mesh(other.mesh), material(other.material), instanced(false),
      castShadows(other.castShadows), receiveShadows(other.receiveShadows), isStatic(other.isStatic)
{
}

Renderer::~Renderer()
{
    if (active.Joined() && isStatic)
        markStaticChanged();
}

void Renderer::OnEnable()
{
    active.Join();
    if (isStatic)
        markStaticChanged();
}

void Renderer::OnDisable()
{
    active.Leave();
    if (isStatic)
        markStaticChanged();
}

void Renderer::SetMesh(std::shared_ptr<Mesh> value)
{
    mesh = std::move(value);
    if (isStatic)
        markStaticChanged();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> value)
{
    material = std::move(value);
    instanced = false;
    if (isStatic)
        markStaticChanged();
}

const std::shared_ptr<Material>& Renderer::GetMaterial()
{
    if (!instanced && material)
    {
        material = std::make_shared<Material>(*material);
        instanced = true;
        if (isStatic)
            markStaticChanged();
    }
    return material;
}

void Renderer::SetStatic(bool value)
{
    if (isStatic == value)
        return;
    isStatic = value;
    // Reported in both directions: a batched renderer that stops being static has to leave its
    // batch, which takes a rebuild.
    markStaticChanged();
}

void Renderer::markStaticChanged() const
{
    ++staticVersion;
    if (inStaticBatch)
        ++staticRebuildVersion;
}

Mat4 Renderer::DrawMatrix() const
{
    return GetTransform() ? GetTransform()->LocalToWorld() : Mat4(1.0f);
}

Bounds Renderer::WorldBounds() const
{
    const Mesh* m = DrawMesh();
    Mat4 matrix = DrawMatrix();
    if (!m)
    {
        Vec3 p(matrix[3]);
        return {p, p};
    }
    return m->GetBounds().Transformed(matrix);
}

bool Renderer::IsDrawable() const
{
    // DrawMesh may skin a whole mesh in a subclass, so it comes after the cheap tests.
    return active.Joined() && mesh && material && DrawMesh() != nullptr;
}

const std::vector<Renderer*>& Renderer::Active()
{
    return ActiveList<Renderer>::Items();
}

uint64_t Renderer::StaticVersion()
{
    return staticVersion;
}

uint64_t Renderer::StaticRebuildVersion()
{
    return staticRebuildVersion;
}

} // namespace qg
