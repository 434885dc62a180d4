#include "world/layout/map_block.h"

#include "core/helpers/general_helper.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "world/layout/neighbourhood_cache.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace qg
{

namespace
{

// Nearest integer, halves to the even one.
float roundHalfEven(float v)
{
    float f = std::floor(v);
    float d = v - f;
    if (d > 0.5f)
        return f + 1.0f;
    if (d < 0.5f)
        return f;
    return std::fmod(f, 2.0f) == 0.0f ? f : f + 1.0f;
}

bool isVertical(int side)
{
    return side == 1 || side == 3;
}

} // namespace

const std::array<glm::ivec2, 8> MapBlock::dirs = {glm::ivec2(-1, 1),  glm::ivec2(0, 1),  glm::ivec2(1, 1),
                                                  glm::ivec2(1, 0),   glm::ivec2(1, -1), glm::ivec2(0, -1),
                                                  glm::ivec2(-1, -1), glm::ivec2(-1, 0)};

MapBlock::MapBlock(std::shared_ptr<MapBlockTemplate> blockTemplate, int x, int y)
    : MapBlock(Rect(float(x), float(y), float(blockTemplate->width + 2), float(blockTemplate->length + 2)),
               blockTemplate, {0, 1, 2, 3}, nullptr, 0)
{
}

MapBlock::MapBlock(const Rect& bounds, std::shared_ptr<MapBlockTemplate> blockTemplate,
                   const std::vector<int>& connectors, MapBlock* parent, int connector)
    : bounds(bounds), connectors(connectors), parent(parent), blockTemplate(std::move(blockTemplate))
{
    baseRect = Rect(bounds.x + 1, bounds.y + 1, bounds.width - 2, bounds.height - 2);
    groundRect = baseRect;
    worldRect = Rect(4 * bounds.x, 4 * bounds.y, 4 * (bounds.width - 2), 4 * (bounds.height - 2));
    if (parent)
    {
        parentConnector = GetCounterConnector(connector);
        CloseConnector(parentConnector);
    }
    maxChilds = this->blockTemplate->maxChilds;
    isButtonBlock = this->blockTemplate->isButtonBlock;
    isShrineBlock = this->blockTemplate->isShrineBlock;
}

Vec3 MapBlock::worldPos() const
{
    Vec2 c = worldRect.Center();
    return Vec3(c.x, 0.0f, c.y);
}

Vec2 MapBlock::GridCenter() const
{
    int x = int(baseRect.XMin()) + int(baseRect.XMax() - 1 - baseRect.XMin()) / 2;
    int y = int(baseRect.YMin()) + int(baseRect.YMax() - 1 - baseRect.YMin()) / 2;
    // A base of no cells across one axis has no middle there: its only ground
    // on that axis is the opening it shares with its parent.
    if (parent)
    {
        if (baseRect.width <= 0.0f)
            x = int(connectPos.x);
        if (baseRect.height <= 0.0f)
            y = int(connectPos.y);
    }
    return Vec2(float(x), float(y));
}

int MapBlock::possibleConnects() const
{
    return std::min(maxChilds - int(childs.size()), int(connectors.size()));
}

void MapBlock::RemoveChild(MapBlock* child)
{
    auto it = std::find(childs.begin(), childs.end(), child);
    if (it == childs.end())
        return;
    childs.erase(it);
    connectors.push_back(GetCounterConnector(child->parentConnector));
}

void MapBlock::AdjustBounds(int xOffset, int yOffset)
{
    const float dx = float(xOffset);
    const float dy = float(yOffset);
    for (Rect* r : {&bounds, &baseRect, &groundRect})
    {
        r->x -= dx;
        r->y -= dy;
    }
    connectPos -= Vec2(dx, dy);
    worldRect.x -= 4 * dx;
    worldRect.y -= 4 * dy;
}

int MapBlock::GetConnector()
{
    GeneralHelper::Shuffle(connectors);
    if (blockTemplate->connectOnOppositeFace)
    {
        connectors.clear();
        return GetCounterConnector(parentConnector);
    }
    for (int side : connectors)
    {
        if (Random::Global().Value() < blockTemplate->connectorChances[size_t(side)])
            return side;
    }
    return connectors.front();
}

void MapBlock::CloseConnector(int connector)
{
    connectors.erase(std::remove(connectors.begin(), connectors.end(), connector), connectors.end());
}

bool MapBlock::IncreaseMaxChilds()
{
    if (maxChilds <= 2 && !connectors.empty())
    {
        ++maxChilds;
        return true;
    }
    return false;
}

std::shared_ptr<MapBlock> MapBlock::CreateBlock(std::shared_ptr<MapBlockTemplate> childTemplate,
                                                int connector, MapBlockJustify adjust)
{
    Rect child;
    if (isVertical(connector))
    {
        child.width = float(childTemplate->length + 2);
        child.height = float(childTemplate->width + 2);
        child.x = connector == 1 ? bounds.XMax() - 1 : bounds.x - child.width + 1;
        if (adjust == MapBlockJustify::Left)
            child.y = bounds.y;
        else if (adjust == MapBlockJustify::Right)
            child.y = bounds.YMax() - child.height;
        else
            child.y = bounds.y + roundHalfEven((bounds.height - child.height) / 2);
    }
    else
    {
        child.width = float(childTemplate->width + 2);
        child.height = float(childTemplate->length + 2);
        child.y = connector == 2 ? bounds.YMax() - 1 : bounds.y - child.height + 1;
        if (adjust == MapBlockJustify::Left)
            child.x = bounds.x;
        else if (adjust == MapBlockJustify::Right)
            child.x = bounds.XMax() - child.width;
        else
            child.x = bounds.x + roundHalfEven((bounds.width - child.width) / 2);
    }
    return std::make_shared<MapBlock>(child, std::move(childTemplate), std::vector<int>{0, 1, 2, 3}, this,
                                      connector);
}

bool MapBlock::AddToMap(MapGrid& map)
{
    std::array<int, 4> pad;
    pad.fill(4 * blockTemplate->padding);
    pad[size_t(parentConnector)] = 0;
    const int x0 = int(bounds.XMin()), x1 = int(bounds.XMax());
    const int y0 = int(bounds.YMin()), y1 = int(bounds.YMax());
    for (int y = y0 - pad[0]; y < y1 + pad[2]; ++y)
    {
        for (int x = x0 - pad[3]; x < x1 + pad[1]; ++x)
        {
            // A block that would reach past the grid does not fit either.
            if (!map.Contains(y, x) || map(y, x).type == MapCellType::Reserved)
                return false;
        }
    }
    for (int y = y0; y < y1; ++y)
    {
        for (int x = x0; x < x1; ++x)
        {
            MapCell& cell = map(y, x);
            if (baseRect.Contains(float(x), float(y)))
            {
                if (cell.block || cell.type != MapCellType::Empty)
                    LogError("already something here!!");
                cell = MapCell(MapCellType::Reserved, this);
                cell.isProtected = true;
            }
            else if (!cell.block)
            {
                cell = MapCell(MapCellType::Border, this);
            }
        }
    }
    // The level's first block has no parent to hang on.
    if (parent)
        parent->AddChild(this);
    return true;
}

void MapBlock::RemoveFromMap(MapGrid& map)
{
    for (int y = int(bounds.YMin()); y < int(bounds.YMax()); ++y)
        for (int x = int(bounds.XMin()); x < int(bounds.XMax()); ++x)
            if (map.Contains(y, x) && map(y, x).block == this)
                map(y, x) = MapCell();
    if (parent)
        parent->RemoveChild(this);
    for (int r = 0; r < map.Rows(); ++r)
        for (int c = 0; c < map.Columns(); ++c)
            if (map(r, c).block == this)
                LogError("found something of me, that wasnt removed on pos: " + std::to_string(r) + "_" +
                         std::to_string(c));
}

void MapBlock::ConnectOnMap(MapGrid& map)
{
    if (!parent)
        return;
    const Rect& p = parent->bounds;
    int lo, hi, across;
    const bool vertical = isVertical(parentConnector);
    if (vertical)
    {
        lo = int(std::max(bounds.YMin(), p.YMin()));
        hi = int(std::min(bounds.YMax(), p.YMax()));
        across = parentConnector == 1 ? int(bounds.XMax()) - 1 : int(bounds.x);
    }
    else
    {
        lo = int(std::max(bounds.XMin(), p.XMin()));
        hi = int(std::min(bounds.XMax(), p.XMax()));
        across = parentConnector == 2 ? int(bounds.YMax()) - 1 : int(bounds.y);
    }
    const int inner = hi - lo - 2;
    const int connectSize = blockTemplate->connectSize;
    int start = lo + 1;
    int end = hi - 1;
    if (connectSize != 0 && connectSize < inner)
    {
        const float f = float(inner - connectSize) / 2.0f;
        start = lo + 1 + int(std::floor(f));
        end = hi - 1 - int(std::ceil(f));
    }
    for (int along = start; along < end; ++along)
    {
        const int x = vertical ? across : along;
        const int y = vertical ? along : across;
        if (!map.Contains(y, x))
            continue;
        map(y, x).type = MapCellType::Reserved;
        map(y, x).isProtected = true;
    }
    connectSpan = std::max(0, end - start);
    const int middle = start + (end - start) / 2;
    connectPos = vertical ? Vec2(float(across), float(middle)) : Vec2(float(middle), float(across));
}

void MapBlock::ExpandGroundOnMap(MapGrid& map)
{
    groundRect = ExpandOnMap(map, blockTemplate->expandingReserved.Get(), baseRect, MapCellType::Reserved,
                             MapCellType::Reserved, 0.4f, 3);
    AssignBorderTypes(map);
}

void MapBlock::ExpandDeepsOnMap(MapGrid& map)
{
    std::array<int, 4> expandBy{};
    for (size_t i = 0; i < 4; ++i)
    {
        const int deeps = blockTemplate->expandingDeeps[i];
        expandBy[i] = deeps > 0 ? deeps + blockTemplate->expandingReserved[i] : 0;
    }
    const float chance = blockTemplate->outlineDeeps ? 0.1f : 1.0f;
    ExpandOnMap(map, expandBy, baseRect, MapCellType::BorderHidden, MapCellType::BorderHidden, chance, 2);
}

MapBlock::CellTest MapBlock::testCell(const MapGrid& map, int x, int y, const Expansion& how) const
{
    if (!map.Contains(y, x))
        return CellTest::Skip;
    const MapCell& cell = map(y, x);
    const bool candidate =
        cell.type == MapCellType::Empty || (cell.block == this && cell.type != MapCellType::Reserved);
    if (!candidate)
        return CellTest::Skip;
    int count = 0;
    for (const glm::ivec2& d : dirs)
    {
        const int nx = x + d.x, ny = y + d.y;
        if (!map.Contains(ny, nx))
            continue;
        const MapCell& n = map(ny, nx);
        if (n.block && n.block != this && n.type != MapCellType::Empty)
            return CellTest::Fail;
        count += n.type == how.countType;
    }
    return count < how.minCount ? CellTest::Fail : CellTest::Pass;
}

bool MapBlock::expandCell(MapGrid& map, int x, int y, int side, const Expansion& how, Rect& result,
                          NeighbourhoodCache& tests)
{
    auto test = CellTest(tests.Get(x, y));
    if (test == CellTest(NeighbourhoodCache::Unknown))
    {
        test = testCell(map, x, y, how);
        tests.Keep(x, y, uint8_t(test));
    }
    if (test == CellTest::Skip)
        return true;
    if (test == CellTest::Fail || Random::Global().Value() > how.chance)
        return false;
    MapCell& cell = map(y, x);
    const MapCell expanded(how.expandType, this);
    // Expanding a cell again leaves it as it was, and its neighbours' tests with it.
    if (cell.type != expanded.type || cell.block != expanded.block ||
        cell.isProtected != expanded.isProtected || cell.height != expanded.height)
    {
        cell = expanded;
        tests.Changed(x, y);
    }
    switch (side)
    {
    case 0:
        if (float(y) <= bounds.YMin() + 1)
            bounds.SetYMin(float(y - 4));
        if (float(y) < result.YMin())
            result.SetYMin(result.YMin() - 1);
        break;
    case 2:
        if (float(y) >= bounds.YMax() - 1)
            bounds.SetYMax(float(y + 4));
        if (float(y) > result.YMax())
            result.SetYMax(result.YMax() + 1);
        break;
    case 1:
        if (float(x) >= bounds.XMax() - 1)
            bounds.SetXMax(float(x + 4));
        if (float(x) > result.XMax())
            result.SetXMax(result.XMax() + 1);
        break;
    default:
        if (float(x) <= bounds.XMin() + 1)
            bounds.SetXMin(float(x - 4));
        if (float(x) < result.XMin())
            result.SetXMin(result.XMin() - 1);
        break;
    }
    return true;
}

Rect MapBlock::ExpandOnMap(MapGrid& map, const std::array<int, 4>& expandBy, const Rect& sourceRect,
                           MapCellType countType, MapCellType expandType, float chance, int minCount)
{
    std::array<int, 4> e = expandBy;
    Rect outer = sourceRect;
    outer.SetYMin(outer.YMin() - float(e[0]));
    outer.SetXMax(outer.XMax() + float(e[1]));
    outer.SetYMax(outer.YMax() + float(e[2]));
    outer.SetXMin(outer.XMin() - float(e[3]));
    Rect result = sourceRect;
    const int ox0 = int(outer.XMin()), ox1 = int(outer.XMax());
    const int oy0 = int(outer.YMin()), oy1 = int(outer.YMax());
    const Expansion how{countType, expandType, chance, minCount};
    // The passes test the same cells again and again while few of them change.
    NeighbourhoodCache tests(ox0, oy0, ox1, oy1);

    for (;;)
    {
        if (e[0] < 1 && e[1] < 1 && e[2] < 1 && e[3] < 1)
            break;
        bool clean = true;
        auto cell = [&](int x, int y, int side)
        {
            // Most cells keep their answer from pass to pass.
            const auto known = CellTest(tests.Get(x, y));
            if (known == CellTest::Skip)
                return;
            if (known == CellTest::Fail || !expandCell(map, x, y, side, how, result, tests))
                clean = false;
        };
        if (e[0] >= 1)
        {
            for (int y = int(sourceRect.YMin()); y >= oy0; --y)
                for (int x = ox0; x <= ox1; ++x)
                    cell(x, y, 0);
            --e[0];
        }
        if (e[2] >= 1)
        {
            for (int y = int(sourceRect.YMax()); y <= oy1; ++y)
                for (int x = ox0; x <= ox1; ++x)
                    cell(x, y, 2);
            --e[2];
        }
        if (e[1] >= 1)
        {
            for (int x = int(sourceRect.XMax()); x <= ox1; ++x)
                for (int y = oy0; y <= oy1; ++y)
                    cell(x, y, 1);
            --e[1];
        }
        if (e[3] >= 1)
        {
            for (int x = int(sourceRect.XMin()); x >= ox0; --x)
                for (int y = oy0; y <= oy1; ++y)
                    cell(x, y, 3);
            --e[3];
        }
        if (clean)
            break;
    }
    return result;
}

void MapBlock::AssignBorderTypes(MapGrid& map)
{
    const auto& types = blockTemplate->borderTypes;
    for (int y = int(bounds.YMin()); y <= int(bounds.YMax()); ++y)
    {
        for (int x = int(bounds.XMin()); x <= int(bounds.XMax()); ++x)
        {
            if (!map.Contains(y, x))
                continue;
            MapCell& cell = map(y, x);
            if (cell.type == MapCellType::Reserved ||
                CountNeighbourType(map, x, y, {MapCellType::Reserved}) == 0)
                continue;
            MapCellType type = float(y) < baseRect.YMin() ? types[0] : MapCellType::Border;
            if (float(x) >= baseRect.XMax())
                type = types[1];
            if (float(y) >= baseRect.YMax())
                type = types[2];
            if (float(x) < baseRect.XMin())
                type = types[3];
            if (!cell.block || cell.block == this)
                cell = MapCell(type, this);
        }
    }
}

int MapBlock::CountNeighbourType(const MapGrid& map, int xpos, int ypos,
                                 std::initializer_list<MapCellType> types) const
{
    int count = 0;
    for (const glm::ivec2& d : dirs)
    {
        const int x = xpos + d.x, y = ypos + d.y;
        if (!map.Contains(y, x))
            continue;
        for (MapCellType t : types)
            if (map(y, x).type == t)
                ++count;
    }
    return count;
}

bool MapBlock::allRelevantNeighboursAreMine(const MapGrid& map, int xpos, int ypos) const
{
    for (const glm::ivec2& d : dirs)
    {
        const int x = xpos + d.x, y = ypos + d.y;
        if (!map.Contains(y, x))
            continue;
        const MapCell& n = map(y, x);
        if (n.block && n.block != this && n.type != MapCellType::Empty)
            return false;
    }
    return true;
}

void MapBlock::OutlineOnMap(MapGrid& map)
{
    if (blockTemplate->outlineDeeps)
        OutlineDeeps(map);
}

void MapBlock::OutlineDeeps(MapGrid& map)
{
    bounds = Rect(bounds.x - 1, bounds.y - 1, bounds.width + 2, bounds.height + 2);
    for (int y = int(bounds.YMin()); y <= int(bounds.YMax()); ++y)
    {
        for (int x = int(bounds.XMin()); x <= int(bounds.XMax()); ++x)
        {
            if (!map.Contains(y, x) || map(y, x).type != MapCellType::Empty)
                continue;
            if (CountNeighbourType(map, x, y, {MapCellType::BorderHidden}) > 0)
                map(y, x) = MapCell(MapCellType::BorderVisible, this);
        }
    }
}

void MapBlock::CorrectConnectPos(MapGrid& map)
{
    const int size = blockTemplate->connectSize;
    int low, high;
    if (size % 2 != 0)
    {
        low = int(std::floor((size - 1) * 0.5f));
        high = int(std::ceil((size - 1) * 0.5f));
    }
    else
    {
        // Even sizes (and 0, the whole edge): flank the cells actually opened.
        low = connectSpan / 2;
        high = connectSpan - low - 1;
    }
    const int cx = int(connectPos.x), cy = int(connectPos.y);
    glm::ivec2 posts[2];
    if (isVertical(parentConnector))
    {
        posts[0] = {cx, cy - low - 1};
        posts[1] = {cx, cy + high + 1};
    }
    else
    {
        posts[0] = {cx - low - 1, cy};
        posts[1] = {cx + high + 1, cy};
    }
    for (const glm::ivec2& p : posts)
        if (map.Contains(p.y, p.x))
            map(p.y, p.x).type = MapCellType::BorderVisible;
}

} // namespace qg
