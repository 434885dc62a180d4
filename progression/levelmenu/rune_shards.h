#pragma once

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/object_map.h"

#include <vector>

namespace qg
{

class ClipPlayer;
class GameObject;
class PlayerStats;
class UiLabel;

// The display of the rune fragments on the level menu: the shards gained
// since it was last shown fly in one after the other.
class RuneShards : public Component
{
public:
    QG_COMPONENT(RuneShards)

    std::vector<Ref<GameObject>> shards; // one per rune fragment
    Ref<GameObject> moveShard;           // carries a newly gained shard
    Ref<ClipPlayer> animation;
    float emitIntensity = 0.0f;
    int shardsAnimated = 0;

    static constexpr float NARROW_SCALE = 0.8888889f;

    void Start() override;
    void AnimateRuneShard();
    Routine ActivateShards();
    // The real-time pause after a shard: its index among the new ones over their count.
    static float PauseAfter(int shown, float total) { return float(shown) / total * 0.3f; }

    void RemapReferences(const ObjectMap& map) override;

private:
    int runeFragments = 0;
};

// The new-game-plus level shown on the level menu, hidden before the first.
class LevelMenuPrestige : public Component
{
public:
    QG_COMPONENT(LevelMenuPrestige)

    Ref<UiLabel> prestigeLabel;
    Ref<GameObject> layerCamera; // the display's camera object

    void Start() override { UpdatePrestige(); }
    void UpdatePrestige();

    void RemapReferences(const ObjectMap& map) override;
};

} // namespace qg
