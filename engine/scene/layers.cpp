/*
 * Translates between layer numbers and names through one table shared by the whole program, where
 * the index is the layer number. Since SetName changes that table in place, later lookups and
 * masks see the new names, while masks already computed keep their bits.
 */
#include "engine/scene/layers.h"

#include <array>

namespace qg
{

namespace
{
std::array<std::string, 32>& names()
{
    // Built on first use, so it is ready even for calls made during static initialization.
    static std::array<std::string, 32> table = [] {
        std::array<std::string, 32> t;
        t[0] = "Default";
        t[1] = "TransparentFX";
        t[2] = "Ignore Raycast";
        t[4] = "Water";
        t[5] = "UI";
        t[8] = "Doodads";
        t[9] = "Enemys";
        t[10] = "MainMenuCharacter";
        return t;
    }();
    return table;
}
} // namespace

int Layers::NameToLayer(std::string_view name)
{
    auto& t = names();
    for (int i = 0; i < 32; ++i)
        if (!t[size_t(i)].empty() && t[size_t(i)] == name)
            return i;
    return -1;
}

const std::string& Layers::LayerToName(int layer)
{
    static const std::string none;
    return layer >= 0 && layer < 32 ? names()[size_t(layer)] : none;
}

void Layers::SetName(int layer, std::string name)
{
    if (layer >= 0 && layer < 32)
        names()[size_t(layer)] = std::move(name);
}

uint32_t Layers::GetMask(std::initializer_list<std::string_view> list)
{
    uint32_t mask = 0;
    for (auto n : list)
    {
        int l = NameToLayer(n);
        if (l >= 0)
            mask |= 1u << l;
    }
    return mask;
}

} // namespace qg
