/*
 * Holds the fixed tables that tie terrain pieces to the corner kinds around a tile, and the test
 * that fits one to the other. A caller walks All(), tries Matches with rotations 0 to 3, and can
 * pass the name it finds to ColliderOf. The tables are plain lookups, built once and handed out by
 * const reference, so callers share them and cannot change them.
 */
#include "world/terrain/terrain_patterns.h"

#include <algorithm>

namespace qg
{

namespace
{

constexpr TerrainType G = TerrainType::Ground;
constexpr TerrainType D = TerrainType::CliffDeep;
constexpr TerrainType C = TerrainType::Cliff;

struct NamedCollider
{
    const char* name;
    TerrainObjectColliderType type;
};

using CT = TerrainObjectColliderType;

// The kind cannot be read off the name: SlopeEdge is a Corner because, like CliffCorner, it has
// one Ground corner against three of another kind, while SlopeCorner has three Ground corners like
// CliffEdge. Every pattern and rail name has an entry here; a new piece needs one too, or
// ColliderOf reports it unknown.
const NamedCollider colliders[] = {
    {"CliffStraight", CT::Straight},
    {"SlopeStraight", CT::Straight},
    {"SlopeStraightRail", CT::Straight},
    {"TransDeepCliffR", CT::Straight},
    {"TransDeepCliffL", CT::Straight},
    {"CliffDeepStraight", CT::Straight},
    {"WallStraight", CT::Straight},
    {"CliffEdge", CT::Edge},
    {"SlopeCorner", CT::Edge},
    {"SlopeCornerRail", CT::Edge},
    {"CliffDeepEdge", CT::Edge},
    {"WallEdge", CT::Edge},
    {"CliffDiagonal", CT::DoubleEdge},
    {"SlopeDiagonal", CT::DoubleEdge},
    {"CliffDeepDiagonal", CT::DoubleEdge},
    {"TransCliffDeepDiagonal", CT::DoubleEdge},
    {"TransCliffSlopeDiagonal", CT::DoubleEdge},
    {"SlopeEdge", CT::Corner},
    {"SlopeEdgeRail", CT::Corner},
    {"TransCliffDeepSlopeDiagonal", CT::Corner},
    {"TransSlopeCliff", CT::Corner},
    {"TransCliffDeepR", CT::Corner},
    {"TransCliffDeepL", CT::Corner},
    {"CliffDeepCorner", CT::Corner},
    {"CliffCorner", CT::Corner},
    {"TransCliffSlope", CT::Corner},
    {"WallCorner", CT::Corner},
    {"TransWallCliffR", CT::Corner},
    {"TransWallCliffL", CT::Corner},
};

} // namespace

const std::vector<TerrainPattern>& TerrainPatterns::All()
{
    // Up to rotation, each mix of the three kinds appears exactly once, so a ring fits one name at
    // most and a ring of a single kind fits none. Mirror images need separate entries, since no
    // turn changes {G, G, D, C} into {G, G, C, D}.
    static const std::vector<TerrainPattern> table = {
        {"CliffStraight", {G, G, C, C}},
        {"CliffEdge", {G, G, G, C}},
        {"CliffCorner", {C, G, C, C}},
        {"CliffDiagonal", {G, C, G, C}},
        {"CliffDeepStraight", {D, D, C, C}},
        {"CliffDeepEdge", {D, D, D, C}},
        {"CliffDeepCorner", {C, D, C, C}},
        {"CliffDeepDiagonal", {D, C, D, C}},
        {"TransCliffDeepL", {D, G, C, C}},
        {"TransCliffDeepR", {C, G, D, C}},
        {"TransCliffDeepDiagonal", {D, C, G, C}},
        {"TransCliffDeepSlopeDiagonal", {D, C, D, G}},
        {"TransDeepCliffR", {G, G, D, C}},
        {"TransDeepCliffL", {G, G, C, D}},
        {"TransSlopeCliff", {D, G, C, D}},
        {"TransCliffSlope", {C, G, D, D}},
        {"TransCliffSlopeDiagonal", {G, D, G, C}},
        {"SlopeStraight", {G, G, D, D}},
        {"SlopeEdge", {D, G, D, D}},
        {"SlopeCorner", {G, G, G, D}},
        {"SlopeDiagonal", {G, D, G, D}},
    };
    return table;
}

bool TerrainPatterns::HasRailVariant(std::string_view name)
{
    // Each name accepted here plus "Rail" must also appear in RailVariants and in the collider
    // table.
    return name == "SlopeStraight" || name == "SlopeEdge" || name == "SlopeCorner";
}

const std::vector<std::string>& TerrainPatterns::RailVariants()
{
    static const std::vector<std::string> names = {"SlopeStraightRail", "SlopeEdgeRail", "SlopeCornerRail"};
    return names;
}

TerrainObjectColliderType TerrainPatterns::ColliderOf(std::string_view name, bool& known)
{
    auto it = std::find_if(std::begin(colliders), std::end(colliders),
                           [name](const NamedCollider& c) { return name == c.name; });
    // No entry maps to None, and known is written on every call, so the caller need not initialise
    // it.
    known = it != std::end(colliders);
    return known ? it->type : CT::None;
}

const std::array<std::array<int, 4>, 16>& TerrainPatterns::BlendTileMasks()
{
    // The 14 mixed masks occur once each, the full mask twice (indices 2 and 11), and the empty
    // one not at all. Index 6, in column 2 of row 1, paints all nodes but low x high z.
    static const std::array<std::array<int, 4>, 16> masks = {{
        {0, 0, 0, 1},
        {0, 0, 1, 1},
        {1, 1, 1, 1},
        {0, 0, 1, 0},
        {0, 1, 1, 0},
        {1, 1, 1, 0},
        {1, 1, 0, 1},
        {1, 0, 1, 0},
        {0, 1, 0, 1},
        {1, 0, 1, 1},
        {0, 1, 1, 1},
        {1, 1, 1, 1},
        {0, 1, 0, 0},
        {1, 0, 0, 1},
        {1, 1, 0, 0},
        {1, 0, 0, 0},
    }};
    return masks;
}

bool TerrainPatterns::Matches(const std::array<TerrainType, 4>& pattern,
                              const std::array<TerrainType, 4>& ring, int rotation)
{
    // Pattern corner i is compared with ring corner i + rotation, wrapping at 4. {G, G, C, C} fits
    // the ring {C, G, G, C} at rotation 1, reading ring corners 1, 2, 3, 0. Rotation must not be
    // negative, because % would then yield a negative index.
    for (int i = 0; i < 4; ++i)
        if (pattern[size_t(i)] != ring[size_t((i + rotation) % 4)])
            return false;
    return true;
}

} // namespace qg
