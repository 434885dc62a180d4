#pragma once

#include "engine/assets/bounds_provider.h"
#include "engine/render/components/active_list.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace qg
{

class Material;
class Mesh;

// Base of everything drawn from a mesh with a material: switches for
// drawing, casting and receiving shadows, and the static mark under which
// renderers that never move are batched by material.
//
// SharedMaterial() is the material as given, shared with every renderer that
// got the same one; GetMaterial() gives this renderer its own copy on first
// use and returns it from then on.
class Renderer : public Component
{
public:
    Renderer();
    Renderer(const Renderer& other);
    ~Renderer() override;

    void OnEnable() override;
    void OnDisable() override;

    const std::shared_ptr<Mesh>& GetMesh() const { return mesh; }
    void SetMesh(std::shared_ptr<Mesh> value);

    const std::shared_ptr<Material>& SharedMaterial() const { return material; }
    void SetSharedMaterial(std::shared_ptr<Material> value);
    const std::shared_ptr<Material>& GetMaterial();
    bool HasInstanceMaterial() const { return instanced; }

    bool CastShadows() const { return castShadows; }
    void SetCastShadows(bool value) { castShadows = value; }
    bool ReceiveShadows() const { return receiveShadows; }
    void SetReceiveShadows(bool value) { receiveShadows = value; }
    bool IsStatic() const { return isStatic; }
    void SetStatic(bool value);

    // The mesh's bounds in world space (empty box at the object without a mesh).
    Bounds WorldBounds() const;
    // Enabled, active in its world, with a mesh and a material.
    bool IsDrawable() const;

    // The mesh to draw and the matrix that places it.
    virtual const Mesh* DrawMesh() const { return mesh.get(); }
    virtual Mat4 DrawMatrix() const;

    // Renderers enabled in some world, in no particular order.
    static const std::vector<Renderer*>& Active();
    // Moves whenever the set of static renderers, or the mesh or material of
    // one, changes.
    static uint64_t StaticVersion();
    // Changes only a rebuild of the static batches takes in (a batched
    // renderer went, or changed mesh or material); new static renderers
    // change StaticVersion alone.
    static uint64_t StaticRebuildVersion();

protected:
    friend class StaticBatcher;
    // A change to a static renderer; one already in a batch needs a rebuild.
    void markStaticChanged() const;

private:
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    bool instanced = false;
    bool castShadows = true;
    bool receiveShadows = true;
    bool isStatic = false;
    mutable bool inStaticBatch = false; // set by the batcher
    ActiveList<Renderer> active{this};
};

} // namespace qg
