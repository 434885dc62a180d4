#pragma once

#include <functional>

namespace qg
{

class Cutscene;
class World;

// What the gameplay camera, the bosses and the fight directors call of the
// levels folder: the cutscenes of the level scene.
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

    static LevelServices& Links();
};

} // namespace qg
