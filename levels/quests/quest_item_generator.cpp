/*
 * Gives the switches, shrines and gates of a level their block, position and rotation, then turns
 * them into scene objects. The placement writes its results into the templates, and the later
 * steps read them from there, so PlaceQuestItems must run before BlockQuestItemAreas and
 * SpawnQuestItems. Switches and shrines draw on blocks still marked canPlaceQuestitem and clear
 * that mark when they take one. Gates stand at the connector of a block fixed by the level
 * definition.
 */
#include "levels/quests/quest_item_generator.h"

#include "core/helpers/asset_library.h"
#include "core/helpers/general_helper.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "levels/quests/quest_item.h"
#include "levels/quests/quest_item_manager.h"
#include "world/definition/level_abstract.h"
#include "world/layout/level_section.h"
#include "world/scenery/doodad_manager.h"
#include "world/terrain/terrain_manager.h"

namespace qg
{

namespace
{

// Layout cell to world coordinate on the same axis.
float cellToWorld(int c)
{
    // Cells are 4 units apart: cell 1 gives 2 and cell 2 gives 6.
    return float(4 * c - 2);
}

glm::ivec2 truncatedCentre(const MapBlock& block)
{
    // The cast drops the fraction, so a centre of 7.5 becomes cell 7.
    const Vec2 centre = block.GridCenter();
    return glm::ivec2(int(centre.x), int(centre.y));
}

} // namespace

GameObject* QuestItemTemplate::Asset()
{
    if (!lookedUp)
    {
        AssetLibrary* library = AssetLibrary::Current();
        asset = library ? library->Get(assetPath) : nullptr;
        // Without a current library the lookup stays open and the next call tries again. With one,
        // the result is kept even when it is null, so a missing asset is looked up once.
        lookedUp = library != nullptr;
    }
    return asset;
}

void QuestItemGenerator::PlaceQuestItems(LevelAbstract& level)
{
    if (!level.questItemManager)
        return;
    QuestItemGenerator generator(level);
    generator.PlaceButtons();
    generator.PlaceShrines();
    generator.PlaceDoors();
}

void QuestItemGenerator::PlaceButtons()
{
    for (QuestItemTemplate& button : level.questItemManager->buttons)
    {
        // Collected anew for each switch, so that a block taken by an earlier switch of the same
        // section is left out.
        std::vector<std::shared_ptr<MapBlock>> candidates;
        if (button.section)
            for (const auto& block : button.section->blocks)
                if (block->isButtonBlock && block->canPlaceQuestitem)
                    candidates.push_back(block);
        if (candidates.empty())
        {
            LogError("Map Definition: .isButtonBlock missing!");
            continue;
        }
        // The size is passed as the upper bound, so this relies on Range excluding it: three
        // candidates need an index from 0 to 2.
        const std::shared_ptr<MapBlock>& chosen =
            candidates[size_t(Random::Global().Range(0, int(candidates.size())))];
        // Shrines test the same mark, so a block used here is also closed to them.
        chosen->canPlaceQuestitem = false;
        const glm::ivec2 g = truncatedCentre(*chosen);
        button.position = Vec3(cellToWorld(g.x), 0.0f, cellToWorld(g.y));
        button.block = chosen;
    }
}

void QuestItemGenerator::PlaceShrines()
{
    std::vector<QuestItemTemplate>& shrines = level.questItemManager->shrines;
    // Shrines draw from the blocks of all sections; a shrine template's own section plays no part
    // in the choice.
    std::vector<std::shared_ptr<MapBlock>> candidates;
    for (const auto& section : level.sections)
        for (const auto& block : section->blocks)
            if (block->isShrineBlock && block->canPlaceQuestitem)
                candidates.push_back(block);
    // After the shuffle the first entries serve as a random pick without repeats.
    GeneralHelper::Shuffle(candidates);
    // All or nothing: with two free blocks and three shrines none is placed, and no block is
    // marked.
    if (candidates.size() < shrines.size())
    {
        LogError("Not enough shrineBlocks to place all Shrines!");
        return;
    }
    for (size_t i = 0; i < shrines.size(); ++i)
    {
        QuestItemTemplate& shrine = shrines[i];
        const std::shared_ptr<MapBlock>& chosen = candidates[i];
        chosen->canPlaceQuestitem = false;
        const glm::ivec2 g = truncatedCentre(*chosen);
        // Must come before the node's position is read below, so that the shrine gets the levelled
        // height.
        flatTerrain(level, g.x, g.y, 1);
        shrine.rotation = Vec3(270.0f, 0.0f, 0.0f);
        shrine.block = chosen;
        // The grid is addressed by row and then column, hence y before x. Outside the grid the
        // shrine keeps its block and rotation, but its position and the ground texture are left
        // alone.
        if (!level.nodes || !level.nodes->Contains(g.y, g.x))
            continue;
        TerrainNode& node = (*level.nodes)(g.y, g.x);
        shrine.position = node.position;
        if (shrine.groundTexture)
            node.texture = shrine.groundTexture;
    }
}

void QuestItemGenerator::PlaceDoors()
{
    for (QuestItemTemplate& door : level.questItemManager->doors)
    {
        if (!door.section || door.blockIndex < 0 || size_t(door.blockIndex) >= door.section->blocks.size())
        {
            LogError("Map Definition: no block " + std::to_string(door.blockIndex) + " for the gate " +
                     door.assetPath);
            continue;
        }
        door.block = door.section->blocks[size_t(door.blockIndex)];
        const Vec2 connect = door.block->connectPos;
        // The same mapping as cellToWorld, but in floating point so that a connector between two
        // cells keeps its fraction: 7.5 gives 28, where cell 7 would give 26.
        door.position = Vec3(4.0f * connect.x - 2.0f, 0.0f, 4.0f * connect.y - 2.0f);
        const int c = door.block->parentConnector;
        // Odd connectors turn by c * 90 degrees and even ones by half a turn more: 0 gives 180, 1
        // gives 90, 2 gives 360 and 3 gives 270.
        door.rotation = Vec3(0.0f, float((c % 2 == 1 ? c : c + 2) * 90), 0.0f);
        flatTerrain(level, int(connect.x), int(connect.y), 2);
    }
}

void QuestItemGenerator::flatTerrain(LevelAbstract& level, int x, int y, int range)
{
    if (range < 0 || !level.nodes)
        return;
    TerrainNodeGrid& nodes = *level.nodes;
    // The mean is finished in a first pass before any height is written; changing nodes while
    // summing would mix new heights into it. Nodes beyond the map edge are skipped in both passes,
    // so a corner is averaged over fewer nodes.
    float sum = 0.0f;
    int count = 0;
    for (int row = y - range; row <= y + range; ++row)
        for (int column = x - range; column <= x + range; ++column)
            if (nodes.Contains(row, column))
            {
                sum += nodes(row, column).position.y;
                ++count;
            }
    if (count == 0)
        return;
    const float mean = sum / float(count);
    for (int row = y - range; row <= y + range; ++row)
        for (int column = x - range; column <= x + range; ++column)
            if (nodes.Contains(row, column))
            {
                nodes(row, column).position.y = mean;
                nodes(row, column).denyPerforate = true;
            }
}

void QuestItemGenerator::BlockQuestItemAreas(LevelAbstract& level, DoodadManager& doodads)
{
    if (!level.questItemManager)
        return;
    QuestItemManager& items = *level.questItemManager;
    // Pointers to the lists, because an initializer list of the vectors themselves would copy
    // every template.
    for (auto* list : {&items.buttons, &items.shrines, &items.doors})
        for (const QuestItemTemplate& item : *list)
            doodads.BlockArea(Vec2(item.position.x, item.position.z), item.areaSize, item.groundTexture);
}

void QuestItemGenerator::SpawnQuestItems(LevelAbstract& level, const TerrainManager& terrain)
{
    World* world = World::Current();
    if (!world)
        return;
    GameObject* parent = world->CreateObject("QuestItems");
    if (!level.questItemManager)
        return;
    QuestItemManager& items = *level.questItemManager;
    for (auto* list : {&items.buttons, &items.shrines, &items.doors})
        for (QuestItemTemplate& item : *list)
        {
            GameObject* model = item.Asset();
            if (!model)
                continue;
            // On the ground under it, so that distances to the hero hold on
            // hilly levels.
            Vec3 at = item.position;
            // Replaces the height from the placement with the terrain's height at that point, plus
            // the template's offset.
            at.y = terrain.HeightAt(at) + item.virtualHeight;
            GameObject* object =
                world->Instantiate(*model, at, EulerRotation(item.rotation), &parent->GetTransform());
            // QuestManager::InitQuests matches items to quests by this section's id, so it has to
            // be set before the quests are started.
            if (QuestItem* questItem = object->GetComponent<QuestItem>())
                questItem->SetSection(item.section);
        }
}

} // namespace qg
