#pragma once

#include "engine/render/resources/mesh.h"
#include "engine/render/components/renderer.h"

#include <memory>
#include <vector>

namespace qg
{

class GameObject;

// A renderer whose mesh follows a set of bone objects: each vertex belongs
// to one bone (Mesh::BoneIndices) and moves rigidly with it. A unit model
// built from parts keeps one mesh and one material this way while its clips
// move the bones. Without bones it draws like a MeshRenderer.
class SkinnedMeshRenderer : public Renderer
{
public:
    QG_COMPONENT(SkinnedMeshRenderer)
    SkinnedMeshRenderer() = default;
    SkinnedMeshRenderer(const SkinnedMeshRenderer& other);

    // Set in templates: on Awake the MeshRenderers below become parts of this
    // one mesh, each its own bone, coloured by its material's "_Color".
    bool combineChildren = false;
    // Whose MeshRenderers are combined: this object's when unset. Several
    // renderers may share one set of parts (a body in different outfits).
    Ref<GameObject> parts;
    void Awake() override;
    // Merges the MeshRenderers below (switching them off) and returns how
    // many there were; parts already switched off by another renderer count. The first part's material,
    // white, becomes this renderer's unless it has one.
    int CombineChildren();

    // Bind poses are each bone's world-to-local matrix at the moment of binding.
    void SetBones(std::vector<Ref<GameObject>> bones, std::vector<Mat4> bindPoses);
    // Binds to the bones' current poses.
    void SetBones(std::vector<Ref<GameObject>> bones);
    const std::vector<Ref<GameObject>>& Bones() const { return bones; }

    const Mesh* DrawMesh() const override;
    Mat4 DrawMatrix() const override;
    void RemapReferences(const ObjectMap& map) override;

private:
    bool skinned() const;
    bool shareCombined();

    std::vector<Ref<GameObject>> bones;
    std::vector<Mat4> bindPoses;
    mutable Mesh skinnedMesh;
    mutable uint64_t skinnedFrame = UINT64_MAX;
    mutable uint64_t skinnedSourceVersion = 0;
    mutable std::vector<bool> mirroredBones;
    // Kept between frames, so that skinning allocates nothing.
    mutable std::vector<Mat4> pose;
    mutable std::vector<glm::mat3> normalPose;
    mutable std::vector<Vec3> positions, normals;
};

} // namespace qg
