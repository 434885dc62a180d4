#pragma once

#include "engine/core/color.h"
#include "engine/core/maths.h"
#include "engine/render/components/active_list.h"
#include "engine/scene/component.h"

#include <memory>
#include <vector>

namespace qg
{

class Material;
class Mesh;
struct DynamicGeometry;

// A ribbon drawn behind a moving blade: each frame while on, the segment from
// the object's position to its tip (tipOffset in the object's space) is
// recorded; segments older than the trail's length in time disappear, so the
// ribbon shortens and fades out once switched off. The length moves towards
// the desired length at the transition speed.
class WeaponTrail : public Component
{
public:
    QG_COMPONENT(WeaponTrail)
    WeaponTrail() = default;
    WeaponTrail(const WeaponTrail& other);

    Vec3 tipOffset{0.0f, 1.0f, 0.0f};
    Color startColor{1.0f, 1.0f, 1.0f, 0.8f}; // at the blade
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};   // at the end of the ribbon
    std::shared_ptr<Material> material;       // "Particles/Additive" when none

    void OnEnable() override { active.Join(); }
    void OnDisable() override { active.Leave(); }
    void LateUpdate() override;

    // Length of the ribbon in seconds, now and where it is heading.
    float Time() const { return time; }
    void SetTime(float seconds) { time = std::max(0.0f, seconds); }
    float DesiredTime() const { return desiredTime; }
    void SetDesiredTime(float seconds) { desiredTime = std::max(0.0f, seconds); }
    float TransitionSpeed() const { return transitionSpeed; }
    void SetTransitionSpeed(float speed) { transitionSpeed = std::max(0.0f, speed); }
    bool Emitting() const { return emitting; }
    void SetEmit(bool on) { emitting = on; }

    // Drops the recorded ribbon at once.
    void Clear() { segments.clear(); }
    // Records and ages segments (LateUpdate calls it with the frame time).
    void Advance(float seconds);
    size_t SegmentCount() const { return segments.size(); }
    // The ribbon as a world-space strip (empty with fewer than two segments).
    bool BuildMesh(Mesh& mesh, DynamicGeometry& scratch) const;
    std::shared_ptr<Material> DrawMaterial() const;

    static const std::vector<WeaponTrail*>& AllTrails() { return ActiveList<WeaponTrail>::Items(); }

private:
    struct Segment
    {
        Vec3 base;
        Vec3 tip;
        double time;
    };
    // Oldest first; a vector keeps its storage as segments come and go.
    std::vector<Segment> segments;
    float time = 0.0f;
    float desiredTime = 0.0f;
    float transitionSpeed = 1.0f;
    bool emitting = false;
    double clock = 0.0;
    ActiveList<WeaponTrail> active{this};
};

} // namespace qg
