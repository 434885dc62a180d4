#pragma once

#include "engine/core/color.h"
#include "engine/core/maths.h"
#include "world/layout/map_block_template.h"
#include "world/layout/map_cell.h"
#include "world/layout/rect.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

namespace qg
{

class LevelSection;
class NeighbourhoodCache;

enum class MapBlockPositionType : int32_t
{
    Unknown = 0,
    Start = 1,
    End = 2,
    MainPath = 3,
    SidePath = 4
};

// Alignment of a new block along its parent's side.
enum class MapBlockJustify : int32_t
{
    Middle = 0,
    Left = 1,
    Right = 2
};

// One room of the layout. Rectangles are in cells except worldRect (world
// units). Sides: 0 lower y, 1 higher x, 2 higher y, 3 lower x. A block refers
// to its parent, children and section without owning them.
class MapBlock
{
public:
    // Neighbour offsets (x, y) in the order the cell passes test them.
    static const std::array<glm::ivec2, 8> dirs;

    // The level's first block: bounds (x, y, width + 2, length + 2), no parent.
    MapBlock(std::shared_ptr<MapBlockTemplate> blockTemplate, int x, int y);
    MapBlock(const Rect& bounds, std::shared_ptr<MapBlockTemplate> blockTemplate,
             const std::vector<int>& connectors, MapBlock* parent, int connector);

    static int GetCounterConnector(int connector) { return (connector + 2) % 4; }

    Vec3 worldPos() const;
    Vec2 GridCenter() const;
    int size() const { return int(groundRect.width) * int(groundRect.height); }
    bool ContainsWorldPos(const Vec3& pos) const { return worldRect.Contains(pos.x, pos.z); }
    bool canConnect() const { return !connectors.empty() && int(childs.size()) < maxChilds; }
    int possibleConnects() const;
    void AddChild(MapBlock* child) { childs.push_back(child); }
    void RemoveChild(MapBlock* child);
    void AdjustBounds(int xOffset, int yOffset);

    // Tree growth.
    int GetConnector();
    void CloseConnector(int connector);
    bool IncreaseMaxChilds();
    std::shared_ptr<MapBlock> CreateBlock(std::shared_ptr<MapBlockTemplate> childTemplate, int connector,
                                          MapBlockJustify adjust);
    bool AddToMap(MapGrid& map);
    void RemoveFromMap(MapGrid& map);

    // Cell shaping.
    void ConnectOnMap(MapGrid& map);
    void ExpandGroundOnMap(MapGrid& map);
    void ExpandDeepsOnMap(MapGrid& map);
    Rect ExpandOnMap(MapGrid& map, const std::array<int, 4>& expandBy, const Rect& sourceRect,
                     MapCellType countType, MapCellType expandType, float chance, int minCount);
    void AssignBorderTypes(MapGrid& map);
    int CountNeighbourType(const MapGrid& map, int xpos, int ypos,
                           std::initializer_list<MapCellType> types) const;
    bool allRelevantNeighboursAreMine(const MapGrid& map, int xpos, int ypos) const;
    void OutlineOnMap(MapGrid& map);
    void OutlineDeeps(MapGrid& map);
    void CorrectConnectPos(MapGrid& map);

    Rect bounds;
    LevelSection* section = nullptr;
    std::vector<int> connectors;
    MapBlock* parent = nullptr;
    int parentConnector = 0;
    std::vector<MapBlock*> childs;
    MapBlockPositionType positionType = MapBlockPositionType::Unknown;
    bool canPlaceQuestitem = true;
    bool isButtonBlock = false;
    bool isShrineBlock = false;
    // The block's own copy of its template (`template` in the level data).
    std::shared_ptr<MapBlockTemplate> blockTemplate;
    Rect baseRect;
    Rect groundRect;
    Rect worldRect;
    Vec2 connectPos{0.0f};
    float averageHeight = 0.0f;
    Color debugColor = Color::Black();
    int maxChilds = 0;
    int lengthConnector = 0;

private:
    struct Expansion
    {
        MapCellType countType;
        MapCellType expandType;
        float chance;
        int minCount;
    };
    enum class CellTest : uint8_t
    {
        Skip = 1, // off the map or not this block's to take
        Fail,     // a neighbour of another block, or too few of the counted type
        Pass
    };
    // Reads the cell and its eight neighbours alone.
    CellTest testCell(const MapGrid& map, int x, int y, const Expansion& how) const;
    // False when the cell was a candidate that failed a test or its draw.
    bool expandCell(MapGrid& map, int x, int y, int side, const Expansion& how, Rect& result,
                    NeighbourhoodCache& tests);

    // Cells opened towards the parent, centred on connectPos.
    int connectSpan = 0;
};

} // namespace qg
