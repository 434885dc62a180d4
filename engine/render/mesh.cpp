/*
 * Keeps a mesh's arrays in memory and edits them: replacing or swapping one array, copying in
 * quads gathered by DynamicGeometry, appending another mesh under a matrix, and deriving normals
 * and bounds. Edits to the arrays end in MarkChanged, and those that touch positions bring the
 * bounds up to date first. The setters do not compare array lengths, so the arrays may disagree
 * while a mesh is being filled; IsConsistent tells whether they fit together in the end.
 */
#include "engine/render/mesh.h"

#include <algorithm>

namespace qg
{

void Mesh::SetVertices(std::vector<Vec3> positions)
{
    vertices = std::move(positions);
    RecalculateBounds();
    MarkChanged();
}

// The caller's vector comes back holding the previous positions, so the two sides trade storage
// and no element is copied.
void Mesh::SwapVertices(std::vector<Vec3>& positions)
{
    vertices.swap(positions);
    RecalculateBounds();
    MarkChanged();
}

void Mesh::SwapNormals(std::vector<Vec3>& values)
{
    normals.swap(values);
    MarkChanged();
}

void Mesh::SetNormals(std::vector<Vec3> values)
{
    normals = std::move(values);
    MarkChanged();
}

void Mesh::SetColors(std::vector<Color> values)
{
    colors = std::move(values);
    MarkChanged();
}

// A channel outside the range is ignored, and the mesh is then not marked as changed.
void Mesh::SetUv(int channel, std::vector<Vec2> values)
{
    if (channel < 0 || channel >= MaxUvSets)
        return;
    uvs[channel] = std::move(values);
    MarkChanged();
}

void Mesh::SetTriangles(std::vector<uint32_t> indices)
{
    triangles = std::move(indices);
    MarkChanged();
}

void Mesh::SetBoneIndices(std::vector<uint16_t> values)
{
    boneIndices = std::move(values);
    MarkChanged();
}

// Corners go in as bottom left, bottom right, top right, top left, and base lets the quad follow
// others in the same arrays. With 4 positions already present the triangles are 4, 7, 6 and 4, 6,
// 5, which run against the order of the corners.
void DynamicGeometry::AddQuad(const Vec3& center, const Vec3& halfRight, const Vec3& halfUp,
                              const Color& color)
{
    uint32_t base = uint32_t(positions.size());
    positions.insert(positions.end(), {center - halfRight - halfUp, center + halfRight - halfUp,
                                       center + halfRight + halfUp, center - halfRight + halfUp});
    colors.insert(colors.end(), {color, color, color, color});
    uvs.insert(uvs.end(), {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    indices.insert(indices.end(), {base, base + 3, base + 2, base, base + 2, base + 1});
}

void Mesh::Assign(const DynamicGeometry& geometry)
{
    vertices.assign(geometry.positions.begin(), geometry.positions.end());
    // Arrays the geometry does not supply are emptied, as leftovers of an earlier shape could have
    // a length that no longer matches the vertices.
    normals.clear();
    colors.assign(geometry.colors.begin(), geometry.colors.end());
    uvs[0].assign(geometry.uvs.begin(), geometry.uvs.end());
    for (int c = 1; c < MaxUvSets; ++c)
        uvs[c].clear();
    triangles.assign(geometry.indices.begin(), geometry.indices.end());
    boneIndices.clear();
    RecalculateBounds();
    MarkChanged();
}

void Mesh::Clear()
{
    vertices.clear();
    normals.clear();
    colors.clear();
    for (auto& uv : uvs)
        uv.clear();
    triangles.clear();
    boneIndices.clear();
    bounds = {};
    MarkChanged();
}

const std::vector<Vec2>& Mesh::Uv(int channel) const
{
    // The result is a reference, so a bad channel needs an empty vector that outlives the call.
    static const std::vector<Vec2> none;
    return channel >= 0 && channel < MaxUvSets ? uvs[channel] : none;
}

void Mesh::RecalculateNormals()
{
    std::vector<Vec3> sum(vertices.size(), Vec3(0.0f));
    // Adding 2 to i, rather than taking 2 from the size, keeps an empty list from wrapping round;
    // one or two spare indices at the end are ignored.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3)
    {
        uint32_t a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size())
            continue;
        // The cross product is left unnormalised: its length is twice the triangle's area, so
        // larger faces weigh more in the sum.
        Vec3 n = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        sum[a] += n;
        sum[b] += n;
        sum[c] += n;
    }
    for (Vec3& n : sum)
    {
        float len = glm::length(n);
        // A vertex no triangle uses, or whose faces cancel out, has no direction to normalise and
        // gets straight up instead of a division by zero.
        n = len > 1e-12f ? n / len : Vec3(0.0f, 1.0f, 0.0f);
    }
    normals = std::move(sum);
    MarkChanged();
}

void Mesh::RecalculateBounds()
{
    if (vertices.empty())
    {
        bounds = {};
        return;
    }
    bounds = {vertices[0], vertices[0]};
    for (const Vec3& v : vertices)
        bounds.Encapsulate(v);
}

bool Mesh::IsConsistent() const
{
    size_t n = vertices.size();
    auto fits = [n](size_t size) { return size == 0 || size == n; };
    if (!fits(normals.size()) || !fits(colors.size()) || !fits(boneIndices.size()))
        return false;
    for (const auto& uv : uvs)
        if (!fits(uv.size()))
            return false;
    if (triangles.size() % 3 != 0)
        return false;
    return std::all_of(triangles.begin(), triangles.end(), [n](uint32_t i) { return i < n; });
}

void Mesh::Append(const Mesh& other, const Mat4& matrix)
{
    size_t base = vertices.size();
    size_t count = other.vertices.size();
    // The inverse transpose keeps normals at right angles to their surface when the matrix scales
    // unevenly.
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));

    // Bring every optional array of this mesh up to the vertex count first,
    // so that mixed inputs stay aligned.
    auto pad = [base](auto& array, auto value)
    {
        if (array.size() < base)
            array.resize(base, value);
    };
    pad(normals, Vec3(0, 1, 0));
    pad(colors, Color::White());
    for (auto& uv : uvs)
        pad(uv, Vec2(0.0f));

    for (size_t i = 0; i < count; ++i)
    {
        vertices.push_back(Vec3(matrix * Vec4(other.vertices[i], 1.0f)));
        Vec3 n = i < other.normals.size() ? normalMatrix * other.normals[i] : Vec3(0, 1, 0);
        float len = glm::length(n);
        normals.push_back(len > 1e-12f ? n / len : Vec3(0, 1, 0));
        colors.push_back(i < other.colors.size() ? other.colors[i] : Color::White());
        for (int c = 0; c < MaxUvSets; ++c)
            uvs[c].push_back(i < other.uvs[c].size() ? other.uvs[c][i] : Vec2(0.0f));
    }
    for (uint32_t index : other.triangles)
        triangles.push_back(uint32_t(base) + index);
    // For a mesh that had no vertices the box restarts at the first new one, so nothing of the
    // earlier bounds is kept.
    if (base == 0 && count > 0)
        bounds = {vertices[0], vertices[0]};
    for (size_t i = base; i < vertices.size(); ++i)
        bounds.Encapsulate(vertices[i]);
    MarkChanged();
}

} // namespace qg
