#pragma once

#include "engine/core/color.h"
#include "engine/render/components/active_list.h"
#include "engine/scene/component.h"

#include <cstdint>

namespace qg
{

enum class LightType
{
    Directional, // shines along its object's forward
    Point        // from its object's position, fading to nothing at range
};

class Light : public Component
{
public:
    QG_COMPONENT(Light)
    Light() = default;
    Light(const Light& other)
        : Component(other), type(other.type), color(other.color), intensity(other.intensity),
          range(other.range), shadows(other.shadows), cullingMask(other.cullingMask)
    {
    }

    void OnEnable() override { active.Join(); }
    void OnDisable() override { active.Leave(); }

    LightType type = LightType::Directional;
    Color color = Color::White();
    float intensity = 1.0f;
    float range = 10.0f;
    bool shadows = false; // a directional light may cast the shadow map
    uint32_t cullingMask = 0xFFFFFFFFu;

    static const std::vector<Light*>& AllLights() { return ActiveList<Light>::Items(); }

private:
    ActiveList<Light> active{this};
};

} // namespace qg
