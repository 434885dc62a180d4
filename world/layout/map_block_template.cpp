#include "world/layout/map_block_template.h"

namespace qg
{

MapBlockTemplate::MapBlockTemplate(int width, int length) : MapBlockTemplate(width, length, 0, 0) {}

MapBlockTemplate::MapBlockTemplate(int width, int length, int r, int d)
    : MapBlockTemplate(width, length, SideInts{r, r, r, r}, SideInts{d, d, d, d})
{
}

MapBlockTemplate::MapBlockTemplate(int width, int length, const SideInts& expandingReserved,
                                   const SideInts& expandingDeeps)
    : width(width + 1), length(length + 1), expandingReserved(expandingReserved),
      expandingDeeps(expandingDeeps)
{
    for (int side = 0; side < 4; ++side)
        borderTypes[side] = expandingDeeps[side] > 0 ? MapCellType::BorderHidden : MapCellType::BorderVisible;
}

MapBlockTemplate MapBlockTemplate::DeepCopy() const
{
    MapBlockTemplate copy = *this;
    copy.connectorChances = connectorChances.Copy();
    copy.borderTypes = borderTypes.Copy();
    copy.expandingReserved = expandingReserved.Copy();
    copy.expandingDeeps = expandingDeeps.Copy();
    return copy;
}

std::vector<MapBlockTemplate> MapBlockTemplate::Clone(const std::vector<MapBlockTemplate>& templates)
{
    std::vector<MapBlockTemplate> copies;
    copies.reserve(templates.size());
    for (const MapBlockTemplate& t : templates)
        copies.push_back(t.DeepCopy());
    return copies;
}

void MapBlockTemplate::SetConnectorChances(const SideFloats& chances,
                                           std::vector<MapBlockTemplate>& templates)
{
    for (MapBlockTemplate& t : templates)
        t.connectorChances = chances;
}

void MapBlockTemplate::SetConnectSize(int size, std::vector<MapBlockTemplate>& templates)
{
    for (MapBlockTemplate& t : templates)
        t.connectSize = size;
}

void MapBlockTemplate::SetBorderTypes(const SideTypes& types, std::vector<MapBlockTemplate>& templates)
{
    for (MapBlockTemplate& t : templates)
        t.borderTypes = types;
}

void MapBlockTemplate::SetExpandingReserved(const SideInts& expand, std::vector<MapBlockTemplate>& templates)
{
    for (MapBlockTemplate& t : templates)
        t.expandingReserved = expand;
}

void MapBlockTemplate::SetExpandingDeeps(const SideInts& expand, std::vector<MapBlockTemplate>& templates)
{
    for (MapBlockTemplate& t : templates)
        t.expandingDeeps = expand;
}

void MapBlockTemplate::SetOutlineDeeps(bool outline, std::vector<MapBlockTemplate>& templates)
{
    for (MapBlockTemplate& t : templates)
        t.outlineDeeps = outline;
}

} // namespace qg
