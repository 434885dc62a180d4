#pragma once

#include "world/layout/level_section.h"

#include <memory>
#include <vector>

namespace qg
{

class InventoryItem;

// Builds a level's chain of sections; every section grows from the one made
// before it. Templates are copied in, so later changes to them reach no section.
class LevelSectionBuilder
{
public:
    explicit LevelSectionBuilder(const MapBlockTemplate& startBlock);

    int Add(const std::vector<MapBlockTemplate>& templates);
    void AddMob(const std::vector<std::shared_ptr<MonsterMob>>& mobs);
    // Gives the item to the last monster group of the last section; a
    // section without groups takes nothing.
    void AddItem(const std::shared_ptr<InventoryItem>& item);
    std::vector<std::shared_ptr<LevelSection>> Sections() const { return levelSections; }
    std::shared_ptr<LevelSection> Last() const { return Id(nextId - 1); }
    std::shared_ptr<LevelSection> Id(int id) const;

private:
    std::vector<std::shared_ptr<LevelSection>> levelSections;
    int nextId = 0;
};

} // namespace qg
