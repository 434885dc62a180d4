#pragma once

#include "enemies/bosses/boss_fight_behaviour.h"

namespace qg
{

class ParticleSystem;

// The act II satyr: after 20 s of fight (from Idle too) an 8 s summon
// phase; at its death its minions go.
class BossSatyrBehaviour : public BossFightBehaviour
{
public:
    QG_COMPONENT(BossSatyrBehaviour)

    Ref<ParticleSystem> summonFX;

    void AwakeUnit() override;
    void enterDeath() override;
    void RemapReferences(const ObjectMap& map) override;

protected:
    bool Summons() const override { return true; }
    bool SummonsFromIdle() const override { return true; }
    LevelServices::SceneCutscene IntroCutscene() const override
    {
        return LevelServices::SceneCutscene::ActIIIntro;
    }
    void enterSummoning() override;
    void ActivateSummonEffect(bool on) override;
    void MobSpawnedHandler(GameObject* mob) override;
    // Ends every summoned object of the scene.
    void minionWithoutLife() override;
};

} // namespace qg
