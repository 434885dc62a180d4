#pragma once

namespace qg
{

class DoodadManager;
class LevelAbstract;
class QuestItemTemplate;
class TerrainManager;

// Turns a level definition's quest item templates into scene objects in
// three build steps: placement after the path is carved, keeping props off
// them, and making them before the hero.
class QuestItemGenerator
{
public:
    // Switches, shrines, then gates: block, position and rotation; the
    // ground under gates and shrines is flattened.
    static void PlaceQuestItems(LevelAbstract& level);
    // Keeps props off the square of each item.
    static void BlockQuestItemAreas(LevelAbstract& level, DoodadManager& doodads);
    // Makes every item under the scene object "QuestItems", on the ground.
    static void SpawnQuestItems(LevelAbstract& level, const TerrainManager& terrain);

    // Sets the (2 range + 1)² nodes around column x, row y to their mean
    // height and keeps the perforation off them.
    static void flatTerrain(LevelAbstract& level, int x, int y, int range);

private:
    explicit QuestItemGenerator(LevelAbstract& level) : level(level) {}
    void PlaceButtons();
    void PlaceShrines();
    void PlaceDoors();

    LevelAbstract& level;
};

} // namespace qg
