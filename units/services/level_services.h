#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

#include <functional>

namespace qg
{

class World;

// What the gameplay camera calls of the levels folder.

// Base of the in-level cutscenes; the levels folder's cutscenes derive from it.
class Cutscene : public Component
{
public:
    QG_COMPONENT(Cutscene)

    Event<> OnFinish;
    bool isSkippable = true;

    virtual void Play() { playing = true; }
    virtual void Stop()
    {
        playing = false;
        StopAllRoutines();
        OnFinish.Raise();
    }
    bool IsPlaying() const { return playing; }

private:
    bool playing = false;
};

// Set at start-up.
struct LevelServices
{
    enum class SceneCutscene
    {
        ActIVIntro,
        Chest
    };
    // That cutscene of the level scene; null when the scene has none.
    std::function<Cutscene*(World&, SceneCutscene)> findCutscene;

    static LevelServices& Links();
};

} // namespace qg
