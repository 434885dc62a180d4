#pragma once

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "units/camera/cutscene.h"

namespace qg
{

class ClipPlayer;
class FountainQuest;

// The act II ending after the satyr's fall: the camera's "FountainOutroCam"
// flight, the fountain's stinger, and 3 s in the fountain is restored.
class CutsceneActII_Outro : public Cutscene
{
public:
    QG_COMPONENT(CutsceneActII_Outro)

    Ref<FountainQuest> fountain;
    Ref<ClipPlayer> cam;

    void Awake() override;
    void Play() override;
    void Stop() override;
    void RemapReferences(const ObjectMap& map) override;

private:
    Routine sequence();
};

// The act III ending: the camera watches the cage's lock open and the cage
// swing, then the level is won by its story quest.
class CutsceneActIII_Outro : public Cutscene
{
public:
    QG_COMPONENT(CutsceneActIII_Outro)

    Ref<ClipPlayer> outroCamAnimation;
    Ref<ClipPlayer> cageAnimation;
    Ref<ClipPlayer> lockAnimation;

    void Awake() override;
    void Play() override;
    void Stop() override;
    void RemapReferences(const ObjectMap& map) override;

private:
    Routine sequence();
};

} // namespace qg
