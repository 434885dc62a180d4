/*
 * Shows the rune shards the player holds, revealing newly gained ones one by one, and shows the
 * prestige number. Start hides the shards not yet animated, and ActivateShards then calls
 * AnimateRuneShard until the count shown reaches the count held.
 */
#include "progression/levelmenu/rune_shards.h"

#include "core/context/scope.h"
#include "core/records/options.h"
#include "core/records/player_stats.h"
#include "engine/anim/clip_player.h"
#include "engine/scene/game_object.h"
#include "engine/ui/widgets/ui_label.h"

#include <algorithm>

namespace qg
{

void RuneShards::Start()
{
    if (Transform* parent = GetTransform()->Parent();
        parent && Options::DisplayAspect() == Options::Aspect::Narrow)
        parent->SetLocalScale(parent->LocalScale() * NARROW_SCALE);
    PlayerStats* records = ScopeOf(*this).Get<PlayerStats>();
    if (!records)
        return;
    PlayerStats& stats = *records;
    shardsAnimated = stats.RuneFragments_anim();
    // Both counts are held within the list, as they index it. With 8 shards, 5 held and 3 already
    // animated, shards 3 to 7 are hidden, then 3 and 4 are revealed.
    runeFragments = std::min(stats.runeFragments, int(shards.size()));
    shardsAnimated = std::clamp(shardsAnimated, 0, int(shards.size()));
    for (size_t i = size_t(shardsAnimated); i < shards.size(); ++i)
        if (shards[i])
            shards[i]->SetActive(false);
    if (shardsAnimated < runeFragments)
        StartRoutine(ActivateShards());
}

Routine RuneShards::ActivateShards()
{
    co_await WaitForSeconds{0.5f};
    // Fixed before the loop, because shardsAnimated grows with each reveal.
    float total = float(runeFragments - shardsAnimated);
    while (shardsAnimated < runeFragments)
    {
        AnimateRuneShard();
        co_await WaitForRealSeconds{PauseAfter(shardsAnimated, total)};
    }
}

void RuneShards::AnimateRuneShard()
{
    if (size_t(shardsAnimated) >= shards.size())
        return;
    if (GameObject* carrier = moveShard.Get())
    {
        // Collected into a list first, since SetParent changes the carrier's children during the
        // loop. The previous shard must leave the carrier before it is reset for the next one.
        std::vector<Transform*> children = carrier->GetTransform().Children();
        for (Transform* child : children)
        {
            child->SetParent(GetTransform(), false);
            child->SetLocalPosition(Vec3(0.0f));
        }
        carrier->GetTransform().SetLocalPosition(Vec3(0.0f));
    }
    if (animation)
        animation->Stop();
    if (GameObject* shard = shards[size_t(shardsAnimated)].Get())
    {
        if (moveShard)
            shard->GetTransform().SetParent(&moveShard->GetTransform(), false);
        shard->SetActive(true);
    }
    // Counts an empty slot too; otherwise ActivateShards would never get past it.
    ++shardsAnimated;
    if (animation)
        animation->Play("Activate");
}

void RuneShards::RemapReferences(const ObjectMap& map)
{
    for (Ref<GameObject>& s : shards)
        map.Remap(s);
    map.Remap(moveShard);
    map.Remap(animation);
}

void LevelMenuPrestige::UpdatePrestige()
{
    const PlayerStats* stats = ScopeOf(*this).Get<PlayerStats>();
    // Missing stats count as prestige 0, which turns the layer camera off and leaves the label's
    // text as it was.
    int prestige = stats ? stats->prestige : 0;
    if (layerCamera)
        layerCamera->SetActive(prestige > 0);
    if (prestigeLabel && prestige > 0)
        prestigeLabel->SetText(std::to_string(prestige));
}

void LevelMenuPrestige::RemapReferences(const ObjectMap& map)
{
    map.Remap(prestigeLabel);
    map.Remap(layerCamera);
}

} // namespace qg
