/*
 * Gives the animation tests a world with one model that carries a ClipPlayer, and steps it in
 * frames of 0.1 s. EventLog goes on the same model and writes down the events it has handlers for,
 * in the order they arrive.
 */
#pragma once

#include "engine/anim/clip_player.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace qg::test
{

// Records the events it receives as "name(argument)".
class EventLog : public Component
{
public:
    // Awake registers handlers for these names alone; other events do not reach the log.
    explicit EventLog(std::vector<std::string> names) : names(std::move(names)) {}
    void Awake() override
    {
        for (const std::string& n : names)
            RegisterHandler(n, [this, n](std::string_view arg)
                            { calls.push_back(n + "(" + std::string(arg) + ")"); });
    }
    std::vector<std::string> names;
    std::vector<std::string> calls;
};

class AnimTest : public ::testing::Test
{
protected:
    static constexpr float FRAME = 0.1f;

    void SetUp() override
    {
        Time::Reset();
        world = std::make_unique<World>();
        model = world->CreateObject("Model");
        player = model->AddComponent<ClipPlayer>();
    }

    // The clip is shared with the player, so events and curves added through the returned pointer
    // still take effect.
    std::shared_ptr<AnimationClip> Clip(const std::string& name, float length, WrapMode mode = WrapMode::Once)
    {
        auto clip = std::make_shared<AnimationClip>(name, length, mode);
        player->AddClip(clip);
        return clip;
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            world->Step(FRAME);
    }
    // The name must belong to a clip already added, since the result is dereferenced unchecked.
    ClipState& State(const std::string& name) { return *player->GetState(name); }

    std::unique_ptr<World> world;
    GameObject* model = nullptr;
    ClipPlayer* player = nullptr;
};

} // namespace qg::test
