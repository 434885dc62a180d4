#pragma once

#include "engine/core/handle.h"
#include "units/camera/cutscene.h"

namespace qg
{

class ClipPlayer;
class GameObject;
class Light;

// The act I greeting: the intro camera watches the shaman's "hello"; the
// level music starts when it stops (so also after a skip).
class CutsceneActI_Intro : public Cutscene
{
public:
    QG_COMPONENT(CutsceneActI_Intro)

    Ref<GameObject> introCam;

    void Awake() override;
    void Play() override;
    void Stop() override;
    void RemapReferences(const ObjectMap& map) override;
};

// The act II greeting: the camera's "FountainIntroCam" flight over the
// satyr's "hello", with its own light; the music starts with it.
class CutsceneActII_Intro : public Cutscene
{
public:
    QG_COMPONENT(CutsceneActII_Intro)

    Ref<ClipPlayer> introCam;
    Ref<GameObject> light;

    void Awake() override;
    void Play() override;
    void Stop() override;
    void RemapReferences(const ObjectMap& map) override;
};

// The act III greeting: the intro camera watches the ogre lord's "hello";
// the music starts with it.
class CutsceneActIII_Intro : public Cutscene
{
public:
    QG_COMPONENT(CutsceneActIII_Intro)

    Ref<GameObject> introCam;

    void Awake() override;
    void Play() override;
    void Stop() override;
    void RemapReferences(const ObjectMap& map) override;
};

} // namespace qg
