#include "world/layout/level_section_builder.h"

#include "engine/core/log.h"
#include "world/definition/monster_unit.h"

namespace qg
{

LevelSectionBuilder::LevelSectionBuilder(const MapBlockTemplate& startBlock)
{
    Add({startBlock});
}

int LevelSectionBuilder::Add(const std::vector<MapBlockTemplate>& templates)
{
    const int id = nextId++;
    levelSections.push_back(std::make_shared<LevelSection>(id, id - 1, MapBlockTemplate::Clone(templates)));
    return id;
}

void LevelSectionBuilder::AddMob(const std::vector<std::shared_ptr<MonsterMob>>& mobs)
{
    auto& list = Last()->mobs;
    list.insert(list.end(), mobs.begin(), mobs.end());
}

void LevelSectionBuilder::AddItem(const std::shared_ptr<InventoryItem>& item)
{
    const auto& mobs = Last()->mobs;
    if (mobs.empty())
    {
        LogWarning("No monster group in section " + std::to_string(Last()->id) + " to carry an item");
        return;
    }
    mobs.back()->PlaceItem(item);
}

std::shared_ptr<LevelSection> LevelSectionBuilder::Id(int id) const
{
    for (const auto& section : levelSections)
        if (section->id == id)
            return section;
    return nullptr;
}

} // namespace qg
