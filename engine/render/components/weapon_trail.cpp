/*
 * Keeps a time-stamped list of blade segments and turns it into a triangle strip. LateUpdate feeds
 * the frame time to Advance, which adds and expires segments; BuildMesh then reads the list
 * without changing it. Both measure age against the trail's own clock.
 */
#include "engine/render/components/weapon_trail.h"

#include "engine/core/time.h"
#include "engine/render/resources/material.h"
#include "engine/render/resources/mesh.h"
#include "engine/scene/transform.h"

#include <algorithm>

namespace qg
{

// The recorded segments and the clock are left out, so a copy starts with no ribbon, and its list
// entry is built with its own this pointer.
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
    // The clamp stops a long frame from overshooting. From 0 towards 0.4 at speed 5, a frame of
    // 0.02 s moves a tenth of the way, to 0.04.
    time += (desiredTime - time) * Clamp01(dt * transitionSpeed);
    if (emitting && GetTransform())
    {
        const Transform* t = GetTransform();
        segments.push_back({t->Position(), t->TransformPoint(tipOffset), clock});
    }
    // Relies on the oldest-first order: everything before the first segment young enough goes.
    // When none is, find_if returns the end and the list empties.
    auto fresh = std::find_if(segments.begin(), segments.end(),
                              [&](const Segment& s) { return s.time >= clock - double(time); });
    segments.erase(segments.begin(), fresh);
}

bool WeaponTrail::BuildMesh(Mesh& mesh, DynamicGeometry& scratch) const
{
    // One segment spans no area; the mesh is left untouched here.
    if (segments.size() < 2)
        return false;
    scratch.Clear();
    // The floor avoids dividing by zero when all segments share one time stamp.
    double span = std::max(1e-6, clock - segments.front().time);
    for (size_t i = 0; i < segments.size(); ++i)
    {
        const Segment& s = segments[i];
        float age = float((clock - s.time) / span); // 0 at the blade, 1 at the end
        Color c = Color::Lerp(startColor, endColor, age);
        scratch.positions.insert(scratch.positions.end(), {s.base, s.tip});
        scratch.colors.insert(scratch.colors.end(), {c, c});
        scratch.uvs.insert(scratch.uvs.end(), {{age, 0.0f}, {age, 1.0f}});
        if (i > 0)
        {
            // Each segment adds two vertices, base then tip, so the quad joining segments 0 and 1
            // uses vertices 0 to 3 as triangles 0, 1, 3 and 0, 3, 2.
            uint32_t a = uint32_t(2 * (i - 1));
            scratch.indices.insert(scratch.indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
        }
    }
    mesh.Assign(scratch);
    return true;
}

std::shared_ptr<Material> WeaponTrail::DrawMaterial() const
{
    if (material)
        return material;
    // Created on first need and shared by all trails without a material, so a change to it shows
    // on each of them.
    static std::shared_ptr<Material> fallback = Material::Create("Particles/Additive");
    return fallback;
}

} // namespace qg
