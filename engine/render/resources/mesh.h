#pragma once

#include "engine/assets/bounds_provider.h"
#include "engine/core/color.h"
#include "engine/core/maths.h"
#include "engine/render/gpu/gpu_resource.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qg
{

// Geometry rebuilt every frame (billboards, ribbons): filled in place and
// copied into a mesh with Mesh::Assign, both keeping their storage, so a
// steady frame allocates nothing.
struct DynamicGeometry
{
    std::vector<Vec3> positions;
    std::vector<Color> colors;
    std::vector<Vec2> uvs;
    std::vector<uint32_t> indices;

    void Clear()
    {
        positions.clear();
        colors.clear();
        uvs.clear();
        indices.clear();
    }
    // One camera-facing quad (corners counter-clockwise from bottom left).
    void AddQuad(const Vec3& center, const Vec3& halfRight, const Vec3& halfUp, const Color& color);
};

// Geometry built at run time and held on the CPU: positions, normals,
// colours, up to four texture coordinate sets and triangle indices. Triangles
// wind clockwise seen from their front. Backends upload it again after any
// change. Arrays other than vertices may be empty (backends fill defaults:
// normal up, colour white, coordinates zero) or as long as the vertices.
class Mesh : public GpuResource
{
public:
    static constexpr int MaxUvSets = 4;

    Mesh() = default;
    explicit Mesh(std::string name) : name(std::move(name)) {}

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    // Setting vertices recomputes the bounds.
    void SetVertices(std::vector<Vec3> positions);
    void SetNormals(std::vector<Vec3> values);
    void SetColors(std::vector<Color> values);
    void SetUv(int channel, std::vector<Vec2> values); // channel 0..3
    void SetTriangles(std::vector<uint32_t> indices);
    // One bone per vertex for rigid skinning (SkinnedMeshRenderer).
    void SetBoneIndices(std::vector<uint16_t> values);
    // Exchange the array with the caller's, so that one rebuilt every frame
    // reuses the storage of the frame before.
    void SwapVertices(std::vector<Vec3>& positions);
    void SwapNormals(std::vector<Vec3>& values);
    // Takes a copy of the geometry into the arrays this mesh already has
    // (no normals, one coordinate set, no bones).
    void Assign(const DynamicGeometry& geometry);
    void Clear();
    // Lets the arrays go from memory, bounds and version kept, once a device
    // that is the only one of its process holds the mesh: it is drawn but
    // never read or changed again.
    void ReleaseGeometry();
    bool GeometryReleased() const { return released; }
    // Gives back the arrays' room to grow; the mesh stays as it is.
    void ShrinkToFit();
    // Bytes the arrays take, room to grow included.
    size_t GeometryBytes() const;

    const std::vector<Vec3>& Vertices() const { return vertices; }
    const std::vector<Vec3>& Normals() const { return normals; }
    const std::vector<Color>& Colors() const { return colors; }
    const std::vector<Vec2>& Uv(int channel) const;
    const std::vector<uint32_t>& Triangles() const { return triangles; }
    const std::vector<uint16_t>& BoneIndices() const { return boneIndices; }
    size_t VertexCount() const { return vertices.size(); }
    size_t IndexCount() const { return triangles.size(); }

    // A simpler shape of the same (fewer vertices and triangles, the same
    // bounds) that the lowest quality draws instead; null when there is none.
    // Any change to this mesh lets it go.
    const std::shared_ptr<const Mesh>& LowDetail() const { return lowDetail; }
    void SetLowDetail(std::shared_ptr<const Mesh> mesh) { lowDetail = std::move(mesh); }
    // A simpler shape drawn with this mesh's own vertices: fewer triangles
    // over some of them, in the same bounds, shared by the meshes of one
    // model. Unlike LowDetail it stays while only the vertices' values
    // change; other triangles or another number of vertices let it go.
    const std::shared_ptr<const std::vector<uint32_t>>& SimplerTriangles() const { return simplerTriangles; }
    void SetSimplerTriangles(std::shared_ptr<const std::vector<uint32_t>> indices)
    {
        simplerTriangles = std::move(indices);
    }
    bool HasSimplerShape() const { return lowDetail || simplerTriangles; }

    // Area-weighted face normals summed per vertex.
    void RecalculateNormals();
    void RecalculateBounds();
    const Bounds& GetBounds() const { return bounds; }

    // Whether the arrays agree: every index inside the vertices, the index
    // count a multiple of 3, each optional array empty or one per vertex.
    // Backends skip (and log once) a mesh that does not.
    bool IsConsistent() const;

    // Appends other's geometry transformed by matrix (normals by its inverse
    // transpose), with colours and coordinates; missing arrays get defaults.
    // Its colours (white where it has none) are multiplied by tint.
    void Append(const Mesh& other, const Mat4& matrix, const Color& tint = Color::White());
    // What a run of Append calls adds, counted beforehand: Reserve makes
    // room for all of it at once, so each array grows (and is copied) once.
    struct Appends
    {
        size_t vertices = 0;
        size_t indices = 0;
        bool normals = false;
        bool colors = false;
        bool uvs[MaxUvSets] = {};
        void Add(const Mesh& other, const Color& tint = Color::White());
    };
    void Reserve(const Appends& appends);
    // Appends other's simpler shape so: its LowDetail, else its simpler
    // triangles with only the vertices they use, else all of it. Returns the
    // vertices appended.
    size_t AppendSimpler(const Mesh& other, const Mat4& matrix, const Color& tint = Color::White());

private:
    void changed();
    // Another number of vertices ends the simpler triangles.
    void verticesBecome(size_t count);
    // The vertices the simpler triangles use, in their order, and the
    // triangles over them; null when an index lies past the vertices.
    std::unique_ptr<Mesh> simplerCopy() const;

    std::string name;
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<Color> colors;
    std::vector<Vec2> uvs[MaxUvSets];
    std::vector<uint32_t> triangles;
    std::vector<uint16_t> boneIndices;
    Bounds bounds;
    bool released = false;
    std::shared_ptr<const Mesh> lowDetail;
    std::shared_ptr<const std::vector<uint32_t>> simplerTriangles;
};

} // namespace qg
