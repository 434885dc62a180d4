/*
 * Merges a model's parts into one mesh and moves its vertices on the CPU with their bone objects.
 * Awake may start CombineChildren, which first tries to take over a mesh already merged from the
 * same parts; otherwise it appends each part, notes bone and colour per vertex, and ends in
 * SetBones. DrawMesh then skins a world-space copy, reused for the rest of the frame, and
 * DrawMatrix answers identity to match. SetBones and shareCombined reset skinnedFrame, so that the
 * next DrawMesh skins again.
 */
#include "engine/render/components/skinned_mesh_renderer.h"

#include "engine/core/time.h"
#include "engine/render/resources/material.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/object_map.h"
#include "engine/scene/transform.h"

namespace qg
{

// The skinning caches are left out: the copy skins afresh on its own first DrawMesh.
SkinnedMeshRenderer::SkinnedMeshRenderer(const SkinnedMeshRenderer& other)
    : Renderer(other), combineChildren(other.combineChildren), parts(other.parts), bones(other.bones),
      bindPoses(other.bindPoses)
{
}

void SkinnedMeshRenderer::Awake()
{
    // A copy of an already combined object arrives with bones and keeps the shared mesh instead of
    // merging again.
    if (combineChildren && bones.empty())
        CombineChildren();
}

bool SkinnedMeshRenderer::shareCombined()
{
    // Another renderer of the same parts has merged them already: its mesh
    // and bones serve this one too (outfits of one body).
    for (SkinnedMeshRenderer* other : parts->GetComponentsInChildren<SkinnedMeshRenderer>(true))
    {
        if (other == this || other->parts.Get() != parts.Get() || !other->skinned())
            continue;
        SetMesh(other->GetMesh());
        bones = other->bones;
        bindPoses = other->bindPoses;
        skinnedFrame = UINT64_MAX;
        // A copy of the material, so that recolouring this renderer leaves the other one as it is.
        if (!SharedMaterial() && other->SharedMaterial())
            SetSharedMaterial(std::make_shared<Material>(*other->SharedMaterial()));
        return true;
    }
    return false;
}

int SkinnedMeshRenderer::CombineChildren()
{
    if (parts && shareCombined())
        return int(bones.size());
    auto combined = std::make_shared<Mesh>(Name() + " parts");
    std::vector<uint16_t> boneOf;
    std::vector<Ref<GameObject>> partObjects;
    std::vector<Color> colors;
    std::shared_ptr<Material> firstMaterial;
    GameObject* root = parts ? parts.Get() : GetGameObject();
    for (MeshRenderer* part : root->GetComponentsInChildren<MeshRenderer>(true))
    {
        // Bone numbers are stored in 16 bits, so at most 65535 parts are taken, numbered 0 to
        // 65534; parts beyond that are left switched as they were.
        if (!part->GetMesh() || partObjects.size() >= 0xFFFF)
            continue;
        const Mesh& m = *part->GetMesh();
        Color tint = part->SharedMaterial() ? part->SharedMaterial()->GetMainColor() : Color::White();
        if (!firstMaterial)
            firstMaterial = part->SharedMaterial();
        // Vertices stay in the part's own space; the part's pose places them.
        combined->Append(m, Mat4(1.0f));
        for (size_t i = 0; i < m.VertexCount(); ++i)
        {
            boneOf.push_back(uint16_t(partObjects.size()));
            // One material serves all parts, so each part's colour goes into its vertices: a
            // vertex of 0.5 grey in a red (1, 0, 0) part becomes (0.5, 0, 0). Vertices without a
            // colour count as white.
            Color c = i < m.Colors().size() ? m.Colors()[i] : Color::White();
            colors.push_back(c * tint);
        }
        partObjects.emplace_back(part->GetGameObject());
        part->SetEnabled(false);
    }
    combined->SetColors(std::move(colors));
    combined->SetBoneIndices(std::move(boneOf));
    SetMesh(combined);
    if (!SharedMaterial() && firstMaterial)
    {
        auto m = std::make_shared<Material>(*firstMaterial);
        // The tints are in the vertex colours already; the first part's colour left here would
        // tint every part again.
        m->SetMainColor(Color::White());
        SetSharedMaterial(m);
    }
    // Identity fits because the vertices stayed in part space: the bone's LocalToWorld alone
    // places them.
    std::vector<Mat4> poses(partObjects.size(), Mat4(1.0f));
    SetBones(std::move(partObjects), std::move(poses));
    return int(bones.size());
}

void SkinnedMeshRenderer::SetBones(std::vector<Ref<GameObject>> newBones, std::vector<Mat4> poses)
{
    bones = std::move(newBones);
    bindPoses = std::move(poses);
    // Missing poses become identity and surplus ones are cut, so DrawMesh can index bindPoses by
    // bone.
    bindPoses.resize(bones.size(), Mat4(1.0f));
    skinnedFrame = UINT64_MAX;
}

void SkinnedMeshRenderer::SetBones(std::vector<Ref<GameObject>> newBones)
{
    std::vector<Mat4> poses;
    for (auto& b : newBones)
        poses.push_back(b ? b->GetTransform().WorldToLocal() : Mat4(1.0f));
    SetBones(std::move(newBones), std::move(poses));
}

bool SkinnedMeshRenderer::skinned() const
{
    const auto& m = GetMesh();
    return m && !bones.empty() && m->BoneIndices().size() == m->VertexCount();
}

const Mesh* SkinnedMeshRenderer::DrawMesh() const
{
    const auto& m = GetMesh();
    if (!skinned())
        return m.get();
    // Once a frame: every vertex through its bone's pose change.
    if (skinnedFrame == Time::FrameCount() && skinnedMesh.VertexCount() == m->VertexCount())
        return &skinnedMesh;
    skinnedFrame = Time::FrameCount();
    pose.resize(bones.size());
    normalPose.resize(bones.size());
    Mat4 fallback = GetTransform()->LocalToWorld();
    for (size_t i = 0; i < bones.size(); ++i)
    {
        GameObject* bone = bones[i].Get();
        // A bone that is gone leaves its vertices at this renderer's own transform, without a bind
        // pose.
        pose[i] = bone ? bone->GetTransform().LocalToWorld() * bindPoses[i] : fallback;
        // The inverse transpose keeps normals perpendicular to the surface under uneven scale.
        normalPose[i] = glm::transpose(glm::inverse(glm::mat3(pose[i])));
    }
    const auto& src = m->Vertices();
    const auto& srcNormals = m->Normals();
    const auto& boneOf = m->BoneIndices();
    positions.resize(src.size());
    normals.assign(src.size(), Vec3(0, 1, 0));
    for (size_t v = 0; v < src.size(); ++v)
    {
        size_t b = boneOf[v] < pose.size() ? boneOf[v] : 0;
        positions[v] = Vec3(pose[b] * Vec4(src[v], 1.0f));
        if (v < srcNormals.size())
            normals[v] = glm::normalize(normalPose[b] * srcNormals[v]);
    }
    // A mirrored bone (a model scaled by -1 on one axis) turns its triangles
    // inside out; their winding is turned back so culling keeps the outside.
    bool mirrorChanged = mirroredBones.size() != pose.size();
    mirroredBones.resize(pose.size(), false);
    for (size_t i = 0; i < pose.size(); ++i)
    {
        bool mirrored = glm::determinant(glm::mat3(pose[i])) < 0.0f;
        mirrorChanged = mirrorChanged || mirroredBones[i] != mirrored;
        mirroredBones[i] = mirrored;
    }
    // On other frames only positions and normals are replaced. The triangles are taken fresh from
    // the source mesh, so swaps of an earlier pass do not add up.
    if (skinnedSourceVersion != m->Version() || mirrorChanged)
    {
        std::vector<uint32_t> triangles = m->Triangles();
        for (size_t t = 0; t + 2 < triangles.size(); t += 3)
        {
            // The first corner's bone decides for the whole triangle, which fits where all three
            // corners share a bone, as they do after CombineChildren.
            size_t b = boneOf[triangles[t]] < pose.size() ? boneOf[triangles[t]] : 0;
            if (mirroredBones[b])
                std::swap(triangles[t + 1], triangles[t + 2]);
        }
        skinnedMesh.SetTriangles(std::move(triangles));
        skinnedMesh.SetColors(m->Colors());
        for (int c = 0; c < Mesh::MaxUvSets; ++c)
            skinnedMesh.SetUv(c, m->Uv(c));
        skinnedSourceVersion = m->Version();
    }
    skinnedMesh.SwapVertices(positions);
    skinnedMesh.SwapNormals(normals);
    return &skinnedMesh;
}

Mat4 SkinnedMeshRenderer::DrawMatrix() const
{
    // Skinned vertices are already in world space.
    return skinned() ? Mat4(1.0f) : Renderer::DrawMatrix();
}

void SkinnedMeshRenderer::RemapReferences(const ObjectMap& map)
{
    map.Remap(parts);
    for (auto& b : bones)
        map.Remap(b);
}

} // namespace qg
