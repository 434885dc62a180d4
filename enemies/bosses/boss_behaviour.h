#pragma once

#include "enemies/bosses/boss_fight_behaviour.h"

#include <string>

namespace qg
{

// The act I shaman: 10 s of melee values after its first attack, then
// ranged values; after 20 s of fight an 8 s summon phase through its own
// spawner. At its death its minions and orbs go, and once its death clip is
// 85 % through it throws its drop towards the hero.
class BossBehaviour : public BossFightBehaviour
{
public:
    QG_COMPONENT(BossBehaviour)

    static constexpr float HEALTH_GLOBE_CHANCE = 0.6f;
    static constexpr float DROP_MIN_DIST = 3.0f;

    // The template thrown after death (a path below "Models/").
    std::string droppingObject;
    Ref<GameObject> summonFXContainer;

    void AwakeUnit() override;
    void enterDeath() override;
    void RemapReferences(const ObjectMap& map) override;

protected:
    bool Summons() const override { return true; }
    LevelServices::SceneCutscene IntroCutscene() const override
    {
        return LevelServices::SceneCutscene::ActIIntro;
    }
    void playHelloSound() override;
    void enterSummoning() override;
    void checkDeathSequenceComplete() override;
    void fightUpdate() override;
    void ActivateSummonEffect(bool on) override;
    void MobSpawnedHandler(GameObject* mob) override;
};

} // namespace qg
