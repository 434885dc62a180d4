#pragma once

#include "enemies/bosses/boss_fight_behaviour.h"

#include <string>

namespace qg
{

class OgerLordQuest;

// The act III ogre lord: its greeting closes the arena's front gate; then
// it alternates 10 s of melee and 10 s of ranged attacks without end. Once
// its death clip is 85 % through it throws the cage key towards the hero.
class BossOgerLordBehaviour : public BossFightBehaviour
{
public:
    QG_COMPONENT(BossOgerLordBehaviour)

    Ref<GameObject> cutsceneLight;
    // The key pick-up thrown after death (a path below "Models/").
    std::string keyPrefab;
    bool attackWithRange = false;

    void AwakeUnit() override;
    void StartUnit() override;
    void RemapReferences(const ObjectMap& map) override;

protected:
    LevelServices::SceneCutscene IntroCutscene() const override
    {
        return LevelServices::SceneCutscene::ActIIIIntro;
    }
    void greet() override;
    void playHelloSound() override;
    void greeted() override;
    void checkDeathSequenceComplete() override;
    void fightUpdate() override;

    // The scene's director, looked up again while missing: the boss may
    // wake before the set piece that holds it.
    OgerLordQuest* director();

    Ref<OgerLordQuest> ogerLordQuest;
};

} // namespace qg
