#pragma once

#include <memory>
#include <string>
#include <vector>

namespace qg
{

class Material;
class StandInCache;
class Template;
class TerrainTexture;
class Texture;

// What the terrain draws with when the level's piece set, material or
// occlusion map is not served: pieces shaped from their corner kinds, and an
// atlas painted with a colour per ground texture and its corner blends. Each
// is made once per level and kept in the level's stand-in cache.
class TerrainStandIns
{
public:
    // One child per piece name (rail variants included), each with a mesh in
    // piece model space: ground at z = 0, raised corners at 5, drops at -10.
    static std::shared_ptr<Template> PieceSet(StandInCache& cache);
    // An atlas in which every texture's region holds its 16 blend tiles and
    // the upper right quarter holds the rock of the pieces. The level's
    // material name gives the stone and gravel of the caves and the ice their
    // own shades.
    static std::shared_ptr<Texture> Atlas(StandInCache& cache,
                                          const std::vector<const TerrainTexture*>& textures,
                                          const std::string& materialName = {});
    // A two-layer ground material with that atlas.
    static std::shared_ptr<Material> GroundMaterial(StandInCache& cache,
                                                    const std::vector<const TerrainTexture*>& textures,
                                                    const std::string& materialName = {});
    // An occlusion map that darkens nothing.
    static std::shared_ptr<Texture> AoMap();

private:
    static std::shared_ptr<Texture> paintAtlas(const std::vector<const TerrainTexture*>& textures,
                                               const std::string& materialName);
};

} // namespace qg
