#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace qg
{

// The 32 object layers and their names. Unnamed layers have an empty name.
class Layers
{
public:
    static int NameToLayer(std::string_view name); // -1 when unknown
    static const std::string& LayerToName(int layer);
    static void SetName(int layer, std::string name);
    // Bit mask of the named layers; unknown names add nothing.
    static uint32_t GetMask(std::initializer_list<std::string_view> names);
};

} // namespace qg
