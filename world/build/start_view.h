#pragma once

namespace qg
{

class LevelAbstract;
class TerrainManager;

// Until the gameplay camera follows the hero, its rig is moved over the
// level's start position once the level is built.
class StartView
{
public:
    static void LookAtStart(const LevelAbstract& level, const TerrainManager& terrain);
};

} // namespace qg
