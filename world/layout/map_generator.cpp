#include "world/layout/map_generator.h"

#include "core/helpers/general_helper.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "world/definition/level_abstract.h"

#include <string>

namespace qg
{

MapGenerator::MapGenerator()
    : normalDirs{GridPos(1, 0), GridPos(-1, 0), GridPos(0, 1), GridPos(0, -1)}, diagonalDirs{GridPos(1, 1),
                                                                                             GridPos(1, -1),
                                                                                             GridPos(-1, 1),
                                                                                             GridPos(-1, -1)}
{
}

bool MapGenerator::GenerateMap(LevelAbstract& level)
{
    if (level.sections.empty() || level.sections.front()->blockTemplates.empty())
    {
        LogError("Level definition has no start block, the map stays empty");
        level.map = std::make_shared<MapGrid>(4, 4);
        level.startPosition = Vec2(0.0f);
        return false;
    }
    std::unique_ptr<MapGenerator> generator;
    bool success = false;
    for (int i = 0; i <= maxLoops && !success; ++i)
    {
        if (i > 0)
            LogWarning("Restart Generator loop: " + std::to_string(i));
        generator = std::make_unique<MapGenerator>();
        success = generator->Generate(level.sections, level.id);
        if (i == maxLoops)
            LogError("GenerateTerrain exceeds maxLoops count!");
    }
    if (!success)
    {
        // A tree that stopped growing still has to be a connected, cropped map
        // for the steps that follow.
        LogWarning("Using the incomplete layout of the last attempt");
        generator->shapeCells();
    }
    level.map = generator->map;
    level.startPosition = generator->startPosition;
    return success;
}

bool MapGenerator::Generate(const std::vector<std::shared_ptr<LevelSection>>& levelSections, int /*levelid*/)
{
    sections = levelSections;
    for (const auto& section : sections)
        if (section->id != section->parentId + 1)
            LogWarning(std::to_string(section->id) + " has parent: " + std::to_string(section->parentId));

    map = std::make_shared<MapGrid>(mapSize, mapSize);
    blocks.clear();
    cachedBlocks.clear();
    for (const auto& section : sections)
        section->blocks.clear();

    LevelSection& first = *sections.front();
    auto start = std::make_shared<MapBlock>(std::make_shared<MapBlockTemplate>(first.blockTemplates.front()),
                                            mapSize / 2, mapSize / 2);
    start->section = &first;
    start->AddToMap(*map);
    first.blocks = {start};
    blocks.push_back(start);

    for (size_t i = 1; i < sections.size(); ++i)
        if (!AttachSection(*sections[i]))
            return false;

    shapeCells();
    return true;
}

void MapGenerator::shapeCells()
{
    CategorizeBlocks();
    ConnectBlocks();
    ExpandBlocks();
    OutlineBlocks();
    CropMap();
    ResolveErrors();
    CorrectConnectPos();
}

void MapGenerator::keepPartialSection(LevelSection& section)
{
    blocks.insert(blocks.end(), cachedBlocks.begin(), cachedBlocks.end());
    section.blocks = cachedBlocks;
}

bool MapGenerator::AttachSection(LevelSection& section)
{
    const std::string id = std::to_string(section.id);
    templates.clear();
    for (const MapBlockTemplate& t : section.blockTemplates)
        templates.push_back(std::make_shared<MapBlockTemplate>(t.DeepCopy()));
    cachedBlocks.clear();
    if (templates.empty())
    {
        LogError("Section: " + id + " has no block templates!");
        return false;
    }

    if (templates.front()->maxChilds == 0 && templates.size() == 1)
    {
        LogWarning("Section: " + id + " - the only block in section has maxChilds 0!");
    }
    else if (section.shuffleTemplates)
    {
        int shuffles = 0;
        do
        {
            GeneralHelper::Shuffle(templates);
            ++shuffles;
        } while (templates.front()->maxChilds == 0 && shuffles < 11);
    }

    if (!CreateSectionNode(section))
    {
        LogWarning("Can't create section node of section: " + id);
        return false;
    }
    if (!AttachBlocks(section))
    {
        LogWarning("Can't attach blocks to section: " + id);
        LogWarning("Blocks left: " + std::to_string(templates.size()));
        keepPartialSection(section);
        return false;
    }
    keepPartialSection(section);
    return true;
}

bool MapGenerator::CreateSectionNode(LevelSection& section)
{
    if (section.parentId < 0 || size_t(section.parentId) >= sections.size())
    {
        LogError("Section: " + std::to_string(section.id) + " names a missing parent section " +
                 std::to_string(section.parentId));
        return false;
    }
    LevelSection& parentSection = *sections[size_t(section.parentId)];
    bool raised;
    do
    {
        raised = false;
        for (auto it = parentSection.blocks.rbegin(); it != parentSection.blocks.rend(); ++it)
        {
            MapBlock& block = **it;
            while (block.canConnect())
            {
                const int side = block.GetConnector();
                block.CloseConnector(side);
                auto child = block.CreateBlock(templates.front(), side, MapBlockJustify::Middle);
                child->section = &section;
                if (child->AddToMap(*map))
                {
                    templates.erase(templates.begin());
                    cachedBlocks.push_back(child);
                    return true;
                }
            }
            if (block.IncreaseMaxChilds())
                raised = true;
        }
        LogMessage("Increased max childs in section: " + std::to_string(parentSection.id));
    } while (raised);
    return false;
}

bool MapGenerator::AttachBlocks(LevelSection& section)
{
    AttachBlockTo(*cachedBlocks.front(), section);
    while (!templates.empty())
    {
        MapBlock* next = nullptr;
        for (const auto& block : cachedBlocks)
        {
            if (block->canConnect() || block->IncreaseMaxChilds())
            {
                next = block.get();
                break;
            }
        }
        if (!next)
            return false;
        AttachBlockTo(*next, section);
    }
    return true;
}

bool MapGenerator::AttachBlockTo(MapBlock& parent, LevelSection& section)
{
    static constexpr MapBlockJustify leftFirst[3] = {MapBlockJustify::Middle, MapBlockJustify::Left,
                                                     MapBlockJustify::Right};
    static constexpr MapBlockJustify rightFirst[3] = {MapBlockJustify::Middle, MapBlockJustify::Right,
                                                      MapBlockJustify::Left};
    while (parent.canConnect() && !templates.empty())
    {
        const int side = parent.GetConnector();
        parent.CloseConnector(side);
        bool placed = false;
        for (size_t t = 0; t < templates.size() && !placed; ++t)
        {
            const MapBlockJustify* order = Random::Global().Value() < 0.5f ? rightFirst : leftFirst;
            for (int n = 0; n < 3; ++n)
            {
                auto child = parent.CreateBlock(templates[t], side, order[n]);
                child->section = &section;
                if (!child->AddToMap(*map))
                    continue;
                if (n > 0)
                    LogWarning("successfully adjusted with " + std::to_string(n) + " tries!");
                templates.erase(templates.begin() + long(t));
                cachedBlocks.push_back(child);
                if (!templates.empty())
                    AttachBlockTo(*child, section);
                placed = true;
                break;
            }
        }
    }
    return false;
}

void MapGenerator::CategorizeBlocks()
{
    MapBlock* start = sections.front()->blocks.front().get();
    start->positionType = MapBlockPositionType::Start;
    // An incomplete layout may leave the last sections empty; its last placed
    // block ends the level then.
    MapBlock* end =
        sections.back()->blocks.empty() ? blocks.back().get() : sections.back()->blocks.back().get();
    end->positionType = MapBlockPositionType::End;
    for (MapBlock* b = end->parent; b && b != start; b = b->parent)
        b->positionType = MapBlockPositionType::MainPath;
    for (const auto& block : blocks)
        if (block->positionType == MapBlockPositionType::Unknown)
            block->positionType = MapBlockPositionType::SidePath;
}

void MapGenerator::ConnectBlocks()
{
    for (size_t i = 1; i < blocks.size(); ++i)
        blocks[i]->ConnectOnMap(*map);
}

void MapGenerator::ExpandBlocks()
{
    for (const auto& block : blocks)
        block->ExpandGroundOnMap(*map);
    for (const auto& block : blocks)
        block->ExpandDeepsOnMap(*map);
}

void MapGenerator::OutlineBlocks()
{
    for (size_t i = 1; i < blocks.size(); ++i)
        blocks[i]->OutlineOnMap(*map);
}

void MapGenerator::CropMap()
{
    const Rect& b0 = blocks.front()->bounds;
    int xMin = int(b0.XMin()), xMax = int(b0.XMax()), yMin = int(b0.YMin()), yMax = int(b0.YMax());
    for (size_t i = 1; i < blocks.size(); ++i)
    {
        const Rect& b = blocks[i]->bounds;
        xMin = std::min(xMin, int(b.XMin()));
        yMin = std::min(yMin, int(b.YMin()));
        if (int(b.XMax()) > xMax)
            xMax = int(b.XMax()) + 1;
        if (int(b.YMax()) > yMax)
            yMax = int(b.YMax()) + 1;
    }
    auto cropped = std::make_shared<MapGrid>(yMax - yMin + 4, xMax - xMin + 4);
    for (int y = 0; y < cropped->Rows(); ++y)
    {
        for (int x = 0; x < cropped->Columns(); ++x)
        {
            const int ox = x + xMin - 2, oy = y + yMin - 2;
            if (map->Contains(oy, ox))
                (*cropped)(y, x) = (*map)(oy, ox);
        }
    }
    map = cropped;
    for (const auto& block : blocks)
        block->AdjustBounds(xMin - 2, yMin - 2);
    startPosition = blocks.front()->worldRect.Center();
}

void MapGenerator::ResolveErrors()
{
    MapGrid& m = *map;
    int errors = 0;
    for (int y = 1; y < m.Rows() - 1; ++y)
    {
        for (int x = 1; x < m.Columns() - 1; ++x)
        {
            MapCell& cell = m(y, x);
            if (cell.type != MapCellType::Reserved && cell.type != MapCellType::BorderHidden)
                continue;
            bool found = false;
            for (const auto* dirSet : {&normalDirs, &diagonalDirs})
            {
                for (const GridPos& d : *dirSet)
                {
                    if (m(y + d.y, x + d.x).type == MapCellType::Empty)
                    {
                        cell.type = MapCellType::BorderVisible;
                        ++errors;
                        found = true;
                    }
                }
                if (found)
                    break;
            }
        }
    }
    if (errors > 0)
        LogWarning("Found " + std::to_string(errors) + " Errors in the map");
}

void MapGenerator::CorrectConnectPos()
{
    for (size_t i = 1; i < blocks.size(); ++i)
        if (blocks[i]->blockTemplate->isGate)
            blocks[i]->CorrectConnectPos(*map);
}

} // namespace qg
