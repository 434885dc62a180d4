#pragma once

#include "core/sound/sound_type.h"
#include "engine/core/color.h"
#include "engine/core/handle.h"
#include "engine/core/maths.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/object_map.h"
#include "units/buffs/source_buff.h"

#include <string>

namespace qg
{

class AudioHandler;
class BuffableObject;
class EmblemSkill;
class MonoHolder;
class WeaponBuffVisualisation;

// The hero's emblem powers. While an emblem's weapon buff runs, the ground
// smash releases the emblem's strike (fire wall, bursting ice, vampire
// breath) and the emblem slot's second tap its ultimate (inferno, frost nova,
// execution); each power needs its skill learned and grows with its rank.
class PlayerEmblemEffects : public Component
{
public:
    QG_COMPONENT(PlayerEmblemEffects)

    static constexpr const char* fireWallPrefab = "Models/Gameitems/PowerUps/EmblemOfFireWall_Projectile";
    static constexpr const char* fireInfernoPrefab =
        "Models/Gameitems/PowerUps/EmblemOfFireUltimate_Projectile";
    static constexpr const char* frostNovaPrefab = "Models/Gameitems/PowerUps/EmblemOfIceUltimate_Projectile";
    static constexpr const char* vampireBreathPrefab =
        "Models/Gameitems/PowerUps/EmblemOfVampireBreath_Projectile";
    static constexpr const char* vampireWallPrefab =
        "Models/Gameitems/PowerUps/EmblemOfVampireWall_Projectile";
    static constexpr const char* fireBuffPrefab = "Gameitems/PowerUps/EmblemOfFire";
    static constexpr const char* iceBuffPrefab = "Gameitems/PowerUps/EmblemOfIce";
    static constexpr const char* vampireBuffPrefab = "Gameitems/PowerUps/EmblemOfVampire";
    static constexpr const char* vampireDeathBuffPrefab = "Gameitems/PowerUps/EmblemOfVampireDeath";
    static constexpr const char* burstingIcePrefab = "Units/Enemys/BurstingUnit/BurstingUnit";

    Ref<AudioHandler> fireAudioHandler;
    Ref<AudioHandler> iceAudioHandler;
    Ref<AudioHandler> vampireAudioHandler;
    // Templates of the weapon enchantments, read for their light flash.
    std::string fireVisualisation;
    std::string iceVisualisation;
    std::string vampireVisualisation;

    // The use effect of the running weapon buff.
    void ShowSpellFX();
    // The emblem strike of a ground smash; true when one was released.
    virtual bool ProcessStrike(const Vec3& pos, MonoHolder* target);
    virtual bool ProcessJumpAttack(const Vec3& pos);
    virtual void ProcessUltimate();

    void Start() override;
    void RemapReferences(const ObjectMap& map) override;

    // Each strike and ultimate alone: false (and nothing done) without its
    // weapon buff running or its skill learned.
    bool fireWall();
    bool burstingIce(const Vec3& pos);
    bool vampireBreath();
    bool inferno();
    bool frostNova();
    bool execution();

private:
    bool running(BuffType type) const;
    // A ring ultimate: the ring spawner with its payload, the light flash and the sound.
    bool ring(const char* prefab, BuffType buff, float value, float lifeTime, float speed,
              const std::string& visualisation, const Ref<AudioHandler>& sound);
    Vec3 lookDirection() const;
    void flashLight(const std::string& visualisation);
    Routine AnimateGlobalLight(Color color);
    void play(const Ref<AudioHandler>& handler, SoundType sound);

    MonoHolder* monoHolder = nullptr;
    BuffableObject* buffableObject = nullptr;
};

} // namespace qg
