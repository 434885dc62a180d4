#pragma once

#include "units/services/level_services.h"

namespace qg
{

// The act II outro, handed to the camera's boss-defeat sequence on level 7.
class CutsceneActII_Outro : public Cutscene
{
public:
    QG_COMPONENT(CutsceneActII_Outro)
};

// The chest cutscene the camera plays when the end chest opens; for now a
// short pause in real time.
class CutsceneChest : public Cutscene
{
public:
    QG_COMPONENT(CutsceneChest)

    float duration = 1.0f; // real seconds

    void Play() override;
};

// The act IV intro of level 13; when it stops it hands the game back to the
// gameplay camera. For now a short pause in real time.
class CutsceneActIV_Intro : public Cutscene
{
public:
    QG_COMPONENT(CutsceneActIV_Intro)

    float duration = 2.0f; // real seconds

    void Play() override;
    void Stop() override;
};

} // namespace qg
