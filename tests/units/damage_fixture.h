#pragma once

#include "engine/anim/animation_clip.h"
#include "engine/anim/clip_player.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "support/test_scope.h"
#include "units/combat/attackable.h"
#include "units/parts/interactive_object.h"
#include "units/parts/mono_holder.h"
#include "units/parts/unit_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qg::test
{

// A stand-in attacking part: what a hit names as its source.
struct StrikingPart : Component
{
    QG_COMPONENT(StrikingPart)
};

// Units with a life part in a world of their own, with a unit registry.
class DamageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Time::Reset();
        Random::Global().Seed(1234);
        world = std::make_unique<World>();
        scope = std::make_unique<TestScope>(*world);
        scope->game.Provide<Attackable::Hooks>(hooks);
        units = std::make_unique<UnitManager>(scope->level);
        scope->level.Provide<UnitManager>(*units);
    }
    void TearDown() override
    {
        scope.reset();
        world.reset();
        units.reset();
        Time::Reset();
    }

    // A unit: model child, action holder, a life part of kind T, the parts
    // that extra adds, and the part table; with a hit clip of the given
    // length when it is positive.
    template <class T = Attackable>
    T& Unit(const std::string& name, float hitClipLength = 0.0f,
            const std::function<void(GameObject&)>& extra = nullptr)
    {
        GameObject* root = world->CreateObject(name);
        GameObject* model = world->CreateObject("Model", &root->GetTransform());
        model->SetTag("Model");
        if (hitClipLength > 0.0f)
        {
            ClipPlayer* player = model->AddComponent<ClipPlayer>();
            player->AddClip(std::make_shared<AnimationClip>("Unit_hit", hitClipLength));
            player->AddClip(std::make_shared<AnimationClip>("Unit_stand", 1.0f, WrapMode::Loop));
        }
        root->AddComponent<InteractiveObject>();
        T* life = root->AddComponent<T>();
        root->AddComponent<StrikingPart>();
        if (extra)
            extra(*root);
        // Parts added one by one: the table reads them again, as it does for
        // a copy of a template that already carries them all.
        MonoHolder::Of(*root)->Fill();
        return *life;
    }
    static Component* Striker(Attackable& unit) { return unit.GetComponent<StrikingPart>(); }
    static void SetAction(Attackable& unit, ActionState action)
    {
        unit.GetComponent<InteractiveObject>()->SetCurrentAction(action);
    }

    void Frame(float seconds = 1.0f / 30.0f) { world->Step(seconds); }

    std::unique_ptr<World> world;
    std::unique_ptr<TestScope> scope;
    // The life part's hooks, none set unless a test sets them.
    Attackable::Hooks hooks;
    std::unique_ptr<UnitManager> units;
};

} // namespace qg::test
