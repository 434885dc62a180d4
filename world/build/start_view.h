#pragma once

namespace qg
{

class LevelAbstract;

// Until the gameplay camera follows the hero, its rig is moved over the
// level's start position once the level is built.
class StartView
{
public:
    static void LookAtStart(const LevelAbstract& level);
};

} // namespace qg
