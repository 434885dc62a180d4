/*
 * Records where the base and tip of a blade have been and turns that history into a fading ribbon.
 * LateUpdate passes the frame time to Advance, which adds the newest segment at the back and drops
 * expired ones from the front. BuildMesh only reads the segments, so it shows the state left by
 * the last Advance.
 */
#include "engine/render/weapon_trail.h"

#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/transform.h"

namespace qg
{

// The recorded segments and the clock are left out, so a copy does not inherit the trail drawn so
// far.
WeaponTrail::WeaponTrail(const WeaponTrail& o)
    : Component(o), tipOffset(o.tipOffset), startColor(o.startColor), endColor(o.endColor),
      material(o.material), time(o.time), desiredTime(o.desiredTime), transitionSpeed(o.transitionSpeed),
      emitting(o.emitting)
{
}

void WeaponTrail::LateUpdate()
{
    Advance(qg::Time::DeltaTime());
}

void WeaponTrail::Advance(float dt)
{
    clock += dt;
    // The clamp stops a long frame from overshooting. Going from 1 to 0 at speed 5, a dt of 0.1
    // moves half way to 0.5, while 0.3 lands exactly on 0.
    time += (desiredTime - time) * Clamp01(dt * transitionSpeed);
    if (emitting && GetTransform())
    {
        const Transform* t = GetTransform();
        segments.push_back({t->Position(), t->TransformPoint(tipOffset), clock});
    }
    // Segments are in time order, so the loop can stop at the first one young enough. It also runs
    // while not emitting, which lets an ended trail shrink away.
    while (!segments.empty() && segments.front().time < clock - double(time))
        segments.pop_front();
}

bool WeaponTrail::BuildMesh(Mesh& mesh) const
{
    if (segments.size() < 2)
        return false;
    std::vector<Vec3> positions;
    std::vector<Color> colors;
    std::vector<Vec2> uvs;
    std::vector<uint32_t> indices;
    // The lower limit avoids a division by zero when all segments carry the same clock value, as
    // after frames with a dt of zero.
    double span = std::max(1e-6, clock - segments.front().time);
    for (size_t i = 0; i < segments.size(); ++i)
    {
        const Segment& s = segments[i];
        float age = float((clock - s.time) / span); // 0 at the blade, 1 at the end
        Color c = Color::Lerp(startColor, endColor, age);
        positions.push_back(s.base);
        positions.push_back(s.tip);
        colors.push_back(c);
        colors.push_back(c);
        uvs.push_back({age, 0.0f});
        uvs.push_back({age, 1.0f});
        if (i > 0)
        {
            // Segment i owns vertices 2i (base) and 2i + 1 (tip). For i = 1, a is 0 and the quad
            // becomes triangles 0, 1, 3 and 0, 3, 2.
            uint32_t a = uint32_t(2 * (i - 1));
            indices.insert(indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
        }
    }
    mesh.SetVertices(std::move(positions));
    mesh.SetNormals({});
    mesh.SetColors(std::move(colors));
    mesh.SetUv(0, std::move(uvs));
    mesh.SetTriangles(std::move(indices));
    return true;
}

std::shared_ptr<Material> WeaponTrail::DrawMaterial() const
{
    if (material)
        return material;
    static std::shared_ptr<Material> fallback = Material::Create("Particles/Additive");
    return fallback;
}

} // namespace qg
