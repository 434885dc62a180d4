#include "engine/anim/animation_system.h"

#include "engine/anim/clip_player.h"
#include "engine/core/time.h"

#include <algorithm>

namespace qg
{

AnimationSystem::AnimationSystem(World& world) : world(world)
{
    system = world.AddSystem(FramePhase::Animation, [this] { Advance(Time::DeltaTime()); });
}

AnimationSystem::~AnimationSystem()
{
    world.RemoveSystem(system);
}

void AnimationSystem::Add(ClipPlayer& player)
{
    if (std::find(players.begin(), players.end(), &player) == players.end())
        players.emplace_back(&player);
}

void AnimationSystem::Remove(ClipPlayer& player)
{
    players.erase(std::remove_if(players.begin(), players.end(),
                                 [&](const Ref<ClipPlayer>& p) { return !p || p.Get() == &player; }),
                  players.end());
}

void AnimationSystem::Advance(float seconds)
{
    // Event handlers may switch players on or off meanwhile: players added
    // wait for the next frame, removed ones read as null.
    advancing.assign(players.begin(), players.end());
    for (const Ref<ClipPlayer>& p : advancing)
        if (ClipPlayer* player = p.Get(); player && player->IsActiveAndEnabled())
            player->Advance(seconds);
    advancing.clear();
}

} // namespace qg
