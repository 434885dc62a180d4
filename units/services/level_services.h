#pragma once

#include <functional>

namespace qg
{

class Cutscene;
class World;

// What the gameplay camera, the bosses and the fight directors call of the
// levels folder: the cutscenes of the level scene. The game context hands it
// out.
struct LevelServices
{
    enum class SceneCutscene
    {
        ActIVIntro,
        Chest,
        ActIIntro,
        ActIIIntro,
        ActIIIIntro,
        ActIIOutro,
        ActIIIOutro,
        ActIVSpawnWyrm,
        ActIVSalvation
    };
    // That cutscene of the level scene; null when the scene has none.
    std::function<Cutscene*(World&, SceneCutscene)> findCutscene;
};

// That cutscene of the world's level scene through the world's context; null
// without a world, a provider or such a cutscene.
Cutscene* FindLevelCutscene(World* world, LevelServices::SceneCutscene kind);

} // namespace qg
