#pragma once

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/object_map.h"

#include <vector>

namespace qg
{

class ButtonHandler;
class ClipPlayer;
class GameObject;
class LevelMenu;
class ParticleSystem;
class UiSprite;

// The lock over one section of the level menu. Once the player reaches the
// act it plays the key sequence, records the act as unlocked and goes.
class LevelMenuLocked : public Component
{
public:
    QG_COMPONENT(LevelMenuLocked)

    int actIndex = 0; // 0 to 3 the acts, 4 the bonus section
    Ref<ButtonHandler> unlockButton;
    Ref<ClipPlayer> lockAnimation;
    Ref<ClipPlayer> unlockAnimation; // the overlay's own
    Ref<GameObject> key;             // moved onto keyTarget when the lock opens
    Ref<GameObject> keyTarget;
    Ref<UiSprite> previewLeft;
    Ref<UiSprite> previewRight;
    Ref<ParticleSystem> lockParticles;
    std::vector<Ref<ParticleSystem>> unlockParticles;
    Ref<GameObject> lockArmature;
    Ref<LevelMenu> levelMenu;

    static constexpr float NARROW_SCALE = 0.8888889f;

    void Awake() override;
    void Start() override;
    void ClickedUnlock();
    Routine Unlock();
    bool IsUnlocking() const { return unlocking; }

    void RemapReferences(const ObjectMap& map) override;

private:
    void setMenuEnabled(bool enabled);
    bool unlocking = false;
};

} // namespace qg
