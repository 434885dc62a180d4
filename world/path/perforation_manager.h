#pragma once

#include "engine/core/maths.h"

#include <array>
#include <cstdint>
#include <vector>

namespace qg
{

class LevelAbstract;
class LevelSection;
class TerrainNode;

// How a level punches holes into the ground of its flagged sections.
class PerforationOptions
{
public:
    enum class PerforationType : int32_t
    {
        Deeps = 0,
        Cliffs = 1
    };

    PerforationType type = PerforationType::Deeps;
    float chanceToPerforate = 0.3f;
    int32_t minTilesToPerforate = 5;
    int32_t maxTilesToPerforate = 5;
    int32_t minBlockSizeToPerforate = 300; // square world units
};

// Random patches of chasm or cliff in the ground of sections flagged to
// perforate; runs only when the level sets perforation options.
class PerforationManager
{
public:
    static const std::array<glm::ivec2, 4> dirs;

    static void PerforateSections(LevelAbstract& level);

    PerforationManager(LevelAbstract& level, const PerforationOptions& options)
        : level(level), options(options)
    {
    }
    void PerforateLevel(LevelAbstract& level);

private:
    void perforateSection(const LevelSection& section, int tilesToPerforate);
    void expandHoles(std::vector<TerrainNode*>& curHoles, int tilesToPerforate);
    std::vector<TerrainNode*> CollectNodeNeighbours(const TerrainNode& node);
    bool isValidNode(const TerrainNode* testNode) const;
    void turn(TerrainNode& node);

    LevelAbstract& level;
    PerforationOptions options;
};

} // namespace qg
