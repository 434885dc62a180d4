/*
 * Edits the CPU arrays of a mesh, merges meshes into one, and keeps two optional simpler shapes in
 * step with them. Edits to the arrays end in changed(), which drops the low-detail mesh; the
 * simpler triangles go only when the triangles or the number of vertices change. For merging, a
 * caller may count the coming meshes with Appends::Add, make room with Reserve, and then call
 * Append or AppendSimpler for each. Releasing or shrinking storage does not pass through
 * changed(), since the shape itself is not edited.
 */
#include "engine/render/resources/mesh.h"

#include <algorithm>

namespace qg
{

void Mesh::changed()
{
    lowDetail.reset();
    MarkChanged();
}

// Must run before the new positions are stored, because it compares their count with the vertices
// still held. Moving 100 vertices keeps the simpler triangles; going from 100 to 90 drops them, as
// their indices could then point past the end.
void Mesh::verticesBecome(size_t count)
{
    if (count != vertices.size())
        simplerTriangles.reset();
}

void Mesh::SetVertices(std::vector<Vec3> positions)
{
    verticesBecome(positions.size());
    vertices = std::move(positions);
    RecalculateBounds();
    changed();
}

void Mesh::SwapVertices(std::vector<Vec3>& positions)
{
    verticesBecome(positions.size());
    // The old positions end up in the caller's vector, ready to be overwritten for the next frame.
    vertices.swap(positions);
    RecalculateBounds();
    changed();
}

void Mesh::SwapNormals(std::vector<Vec3>& values)
{
    normals.swap(values);
    changed();
}

void Mesh::SetNormals(std::vector<Vec3> values)
{
    normals = std::move(values);
    changed();
}

void Mesh::SetColors(std::vector<Color> values)
{
    colors = std::move(values);
    changed();
}

void Mesh::SetUv(int channel, std::vector<Vec2> values)
{
    if (channel < 0 || channel >= MaxUvSets)
        return;
    uvs[channel] = std::move(values);
    changed();
}

void Mesh::SetTriangles(std::vector<uint32_t> indices)
{
    // The simpler triangles stand for the old index list and would no longer show the same shape.
    simplerTriangles.reset();
    triangles = std::move(indices);
    changed();
}

void Mesh::SetBoneIndices(std::vector<uint16_t> values)
{
    boneIndices = std::move(values);
    changed();
}

// base is the index of this quad's first corner, so quads can share the arrays. For the second
// quad base is 4 and the indices are 4, 7, 6 and 4, 6, 5: the corners are stored counter-clockwise
// and the triangles wind clockwise.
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
    simplerTriangles.reset();
    // assign and clear keep the capacity, so a mesh refilled with no more than it held before does
    // not allocate.
    vertices.assign(geometry.positions.begin(), geometry.positions.end());
    normals.clear();
    colors.assign(geometry.colors.begin(), geometry.colors.end());
    uvs[0].assign(geometry.uvs.begin(), geometry.uvs.end());
    for (int c = 1; c < MaxUvSets; ++c)
        uvs[c].clear();
    triangles.assign(geometry.indices.begin(), geometry.indices.end());
    boneIndices.clear();
    RecalculateBounds();
    changed();
}

void Mesh::Clear()
{
    simplerTriangles.reset();
    vertices.clear();
    normals.clear();
    colors.clear();
    for (auto& uv : uvs)
        uv.clear();
    triangles.clear();
    boneIndices.clear();
    bounds = {};
    // An emptied mesh can be filled again, so it no longer counts as released.
    released = false;
    changed();
}

void Mesh::ReleaseGeometry()
{
    // Swapping with an empty temporary frees the storage, where clear() would keep the capacity.
    // Bounds and the simpler shapes are left alone, and changed() is not called, so the release
    // does not look like an edit.
    std::vector<Vec3>().swap(vertices);
    std::vector<Vec3>().swap(normals);
    std::vector<Color>().swap(colors);
    for (auto& uv : uvs)
        std::vector<Vec2>().swap(uv);
    std::vector<uint32_t>().swap(triangles);
    std::vector<uint16_t>().swap(boneIndices);
    released = true;
}

// The contents stay equal, so nothing is marked as changed, but the arrays may move and pointers
// into them become invalid.
void Mesh::ShrinkToFit()
{
    vertices.shrink_to_fit();
    normals.shrink_to_fit();
    colors.shrink_to_fit();
    for (auto& uv : uvs)
        uv.shrink_to_fit();
    triangles.shrink_to_fit();
    boneIndices.shrink_to_fit();
}

// Counts capacity, not size, for this mesh's own arrays; the low-detail mesh and the simpler
// triangles are not included.
size_t Mesh::GeometryBytes() const
{
    size_t bytes = vertices.capacity() * sizeof(Vec3) + normals.capacity() * sizeof(Vec3) +
                   colors.capacity() * sizeof(Color) + triangles.capacity() * sizeof(uint32_t) +
                   boneIndices.capacity() * sizeof(uint16_t);
    for (const auto& uv : uvs)
        bytes += uv.capacity() * sizeof(Vec2);
    return bytes;
}

const std::vector<Vec2>& Mesh::Uv(int channel) const
{
    static const std::vector<Vec2> none;
    return channel >= 0 && channel < MaxUvSets ? uvs[channel] : none;
}

// Corners that share a position but not an index are summed apart, so such a seam keeps a hard
// edge.
void Mesh::RecalculateNormals()
{
    std::vector<Vec3> sum(vertices.size(), Vec3(0.0f));
    for (size_t i = 0; i + 2 < triangles.size(); i += 3)
    {
        uint32_t a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        // One bad index drops its whole triangle, so the sums are never written out of range.
        if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size())
            continue;
        Vec3 n = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        sum[a] += n;
        sum[b] += n;
        sum[c] += n;
    }
    for (Vec3& n : sum)
    {
        float len = glm::length(n);
        // The threshold also catches sums too short to give a reliable direction, not just exact
        // zero.
        n = len > 1e-12f ? n / len : Vec3(0.0f, 1.0f, 0.0f);
    }
    normals = std::move(sum);
    changed();
}

void Mesh::RecalculateBounds()
{
    if (vertices.empty())
    {
        bounds = {};
        return;
    }
    // Starting at a real vertex keeps the box to the mesh's own points.
    bounds = {vertices[0], vertices[0]};
    for (const Vec3& v : vertices)
        bounds.Encapsulate(v);
}

// A mesh with no vertices passes only when its other arrays are empty too, since no index can be
// below 0.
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

namespace
{
// Room for extra more elements, growing by at least half again so that
// many appends stay linear.
template <class T> void growFor(std::vector<T>& array, size_t extra)
{
    size_t needed = array.size() + extra;
    if (needed > array.capacity())
        array.reserve(std::max(needed, array.capacity() + array.capacity() / 2));
}

// An optional array after an append: kept empty while neither side has one
// (backends fill the default), else padded to base and extended by the
// other's values, made by convert, or by the default.
template <class T, class Convert>
void appendOptional(std::vector<T>& array, const std::vector<T>& source, size_t base, size_t count,
                    const T& fallback, Convert convert)
{
    if (array.empty() && source.empty())
        return;
    // The extra room covers padding as well as new values: with base 4 and count 3, an empty array
    // needs 7 and a full one 3. The min keeps the unsigned subtraction from wrapping when the
    // array is already longer.
    growFor(array, base + count - std::min(array.size(), base + count));
    if (array.size() < base)
        array.resize(base, fallback);
    // A source shorter than count is not used in part; all the new vertices then get the fallback.
    if (source.size() >= count)
        for (size_t i = 0; i < count; ++i)
            array.push_back(convert(source[i]));
    else
        array.resize(base + count, fallback);
}
} // namespace

// Transforms other's vertices into this mesh and shifts its indices by the old vertex count. base
// and count are taken before anything is added, because the optional arrays are lined up against
// them after vertices has grown.
void Mesh::Append(const Mesh& other, const Mat4& matrix, const Color& tint)
{
    simplerTriangles.reset();
    size_t base = vertices.size();
    size_t count = other.vertices.size();
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));

    growFor(vertices, count);
    // An empty mesh restarts its box at the first transformed vertex; otherwise the box grows from
    // what it already encloses.
    if (base == 0 && count > 0)
        bounds = {Vec3(matrix * Vec4(other.vertices[0], 1.0f)), Vec3(matrix * Vec4(other.vertices[0], 1.0f))};
    for (const Vec3& v : other.vertices)
    {
        Vec3 p = Vec3(matrix * Vec4(v, 1.0f));
        vertices.push_back(p);
        bounds.Encapsulate(p);
    }
    appendOptional(normals, other.normals, base, count, Vec3(0, 1, 0),
                   [&normalMatrix](const Vec3& n)
                   {
                       // Scaling in the matrix changes the length of a normal, so it is made unit
                       // length again; one that collapses to nothing becomes straight up.
                       Vec3 turned = normalMatrix * n;
                       float len = glm::length(turned);
                       return len > 1e-12f ? turned / len : Vec3(0, 1, 0);
                   });
    if (tint == Color::White())
        appendOptional(colors, other.colors, base, count, Color::White(), [](const Color& c) { return c; });
    else
    {
        // A tint needs colours even where neither mesh has any.
        growFor(colors, base + count - std::min(colors.size(), base + count));
        // Vertices already here keep their look: those without a colour become white, and only the
        // added ones are tinted.
        colors.resize(base, Color::White());
        if (other.colors.size() >= count)
            for (size_t i = 0; i < count; ++i)
                colors.push_back(other.colors[i] * tint);
        else
            colors.resize(base + count, tint);
    }
    for (int c = 0; c < MaxUvSets; ++c)
        appendOptional(uvs[c], other.uvs[c], base, count, Vec2(0.0f), [](const Vec2& uv) { return uv; });
    growFor(triangles, other.triangles.size());
    for (uint32_t index : other.triangles)
        triangles.push_back(uint32_t(base) + index);
    changed();
}

// The flags stay set once one mesh has the array. The tint must be the one later given to Append,
// since a tint other than white brings in colours even when no mesh has them.
void Mesh::Appends::Add(const Mesh& other, const Color& tint)
{
    vertices += other.vertices.size();
    indices += other.triangles.size();
    normals = normals || !other.normals.empty();
    colors = colors || !other.colors.empty() || tint != Color::White();
    for (int c = 0; c < MaxUvSets; ++c)
        uvs[c] = uvs[c] || !other.uvs[c].empty();
}

void Mesh::Reserve(const Appends& appends)
{
    // An optional array comes once either side has it (see appendOptional).
    const size_t total = vertices.size() + appends.vertices;
    auto reserve = [total](auto& array, bool comes)
    {
        // An array neither side has is skipped, as Append leaves it empty. One that comes late
        // gets room for the whole total, because the vertices before it are padded: with 10
        // vertices here and 40 to come, an empty array reserves 50.
        if (comes || !array.empty())
            growFor(array, total - std::min(array.size(), total));
    };
    reserve(vertices, true);
    reserve(normals, appends.normals);
    reserve(colors, appends.colors);
    for (int c = 0; c < MaxUvSets; ++c)
        reserve(uvs[c], appends.uvs[c]);
    growFor(triangles, appends.indices);
}

size_t Mesh::AppendSimpler(const Mesh& other, const Mat4& matrix, const Color& tint)
{
    if (other.lowDetail)
    {
        Append(*other.lowDetail, matrix, tint);
        return other.lowDetail->VertexCount();
    }
    // When the simpler triangles hold an index past the vertices, simplerCopy gives null and the
    // full mesh is appended instead.
    if (other.simplerTriangles)
        if (std::unique_ptr<Mesh> simpler = other.simplerCopy())
        {
            Append(*simpler, matrix, tint);
            return simpler->VertexCount();
        }
    Append(other, matrix, tint);
    return other.VertexCount();
}

// Requires simplerTriangles to be set. Works in two passes, first marking the vertices in use,
// then numbering them in their old order: indices 5, 2, 7 mark three vertices, 2, 5 and 7 become
// 0, 1 and 2, and the triangle comes out as 1, 0, 2.
std::unique_ptr<Mesh> Mesh::simplerCopy() const
{
    const std::vector<uint32_t>& indices = *simplerTriangles;
    constexpr uint32_t unused = UINT32_MAX;
    std::vector<uint32_t> renumbered(vertices.size(), unused);
    for (uint32_t index : indices)
    {
        if (index >= vertices.size())
            return nullptr;
        // Zero here only means "in use"; the real number is given in the next pass.
        renumbered[index] = 0;
    }
    auto out = std::make_unique<Mesh>(name);
    uint32_t next = 0;
    for (size_t i = 0; i < vertices.size(); ++i)
        if (renumbered[i] != unused)
        {
            renumbered[i] = next++;
            out->vertices.push_back(vertices[i]);
            // An optional array is copied only when it has one value per vertex, so the copy's
            // arrays are empty or full length.
            if (normals.size() == vertices.size())
                out->normals.push_back(normals[i]);
            if (colors.size() == vertices.size())
                out->colors.push_back(colors[i]);
            for (int c = 0; c < MaxUvSets; ++c)
                if (uvs[c].size() == vertices.size())
                    out->uvs[c].push_back(uvs[c][i]);
            if (boneIndices.size() == vertices.size())
                out->boneIndices.push_back(boneIndices[i]);
        }
    out->triangles.reserve(indices.size());
    for (uint32_t index : indices)
        out->triangles.push_back(renumbered[index]);
    out->RecalculateBounds();
    return out;
}

} // namespace qg
