#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qg
{

// What one named quality level lets the renderer spend.
struct QualityLevel
{
    std::string name;
    int pixelLightCount;   // point lights per object
    bool shadows;          // directional shadow map
    int shadowResolution;  // texels on a side
    int maxParticles;      // per particle system
    float resolutionScale; // of the 3D picture (the interface stays sharp)
    bool outlines;         // the outline pass of outlined models
    bool vertexLighting;   // lit models are lit per vertex, not per pixel
    bool lowDetailMeshes;  // meshes with a simpler shape are drawn with it
    bool simplerTerrain;   // those whose simpler shape keeps their outline
                           // (Mesh::SimplerTriangles, the terrain's) are,
                           // even where lowDetailMeshes is off
};

// The named quality levels "MobileLow", "MobileHigh" and "MobileFantastic",
// in this index order, and what each lets the renderer spend. The level in
// use is the platform's (QualityLevels), so the game's choice reaches the
// renderer; the last when nothing chose.
class QualitySettings
{
public:
    static const std::vector<QualityLevel>& Levels();
    static std::vector<std::string> Names();
    static int GetQualityLevel();
    // Out-of-range indices are ignored with a warning. Expensive changes
    // (shadow maps) take effect at once when asked, else at the next frame.
    static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
    static const QualityLevel& Current();
    // Index of a level by name, -1 when none.
    static int Find(std::string_view name);
};

} // namespace qg
