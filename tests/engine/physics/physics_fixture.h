/*
 * Gives each physics test a fresh world, with the clock and the global layer rules reset before
 * it. Box and Controller create an object, place its centre and return the component, which lives
 * only as long as the world or its object; Frames steps that world.
 */
#pragma once

#include "engine/core/time.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/layers.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace qg::test
{

class PhysicsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Time::Reset();
        Physics::ResetLayerCollisions();
        world = std::make_unique<World>();
    }
    void TearDown() override
    {
        // The world goes while the test's layer rules still stand; resetting them afterwards keeps
        // them from reaching later tests.
        world.reset();
        Physics::ResetLayerCollisions();
    }

    // The size is the full edge length: 1 at x = 3 spans 2.5 to 3.5.
    BoxCollider* Box(const std::string& name, const Vec3& position, const Vec3& size, bool trigger = false)
    {
        GameObject* o = world->CreateObject(name);
        o->GetTransform().SetPosition(position);
        auto* box = o->AddComponent<BoxCollider>();
        box->SetSize(size);
        box->SetTrigger(trigger);
        return box;
    }
    CharacterController* Controller(const std::string& name, const Vec3& position, float radius = 0.5f,
                                    float height = 2.0f)
    {
        GameObject* o = world->CreateObject(name);
        o->GetTransform().SetPosition(position);
        auto* cc = o->AddComponent<CharacterController>();
        cc->SetRadius(radius);
        cc->SetHeight(height);
        return cc;
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            world->Step(1.0f / 30.0f);
    }

    std::unique_ptr<World> world;
};

} // namespace qg::test
