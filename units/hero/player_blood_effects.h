#pragma once

#include "engine/core/maths.h"
#include "engine/core/random.h"
#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace qg
{

class Attackable;
class AudioHandler;
class GameObject;

// Blood on enemies the hero strikes, with the hit combo's blood chance.
// The effects are template paths ("Effects/Blood/BloodHit1"); one that
// names nothing is warned of once and left out.
class PlayerBloodEffects : public Component
{
public:
    QG_COMPONENT(PlayerBloodEffects)

    void Awake() override;

    // A random basic effect on the enemy, a blood drop and the light blood sound.
    void BasicFX(Attackable& target);
    // A random splash beside the enemy, the fatal kind for a kill in
    // Wrathrush, with its sound and a decal.
    void SplashFX(Attackable& target);

    std::vector<std::string> basicFX;
    std::vector<std::string> splashFX;
    std::vector<std::string> fatalFX;
    std::string bloodDropFX;
    std::string decalFX;
    AudioHandler* audioHandler = nullptr;

private:
    // The hit combo's blood chance when the dice let blood flow; negative otherwise.
    float rollChance(const Attackable& target) const;
    GameObject* spawn(const std::string& path, const Vec3& at, const Quat& rotation, Transform* parent) const;
    void spawnRandom(const std::vector<std::string>& paths, const Vec3& at, const Quat& rotation,
                     Transform* parent);

    // Which of the listed effects shows is the effect's own draw, so that
    // the rules' generator runs the same with or without blood templates.
    Random effectDice;
};

} // namespace qg
