/*
 * Sets up a world and a scene renderer for each test, which adds objects, calls Frame and reads
 * back through null what was drawn. Time, render settings, quality level and overlay are static
 * state shared between tests, so the constructor puts them into a known state first.
 */
#pragma once

#include "engine/core/time.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/light.h"
#include "engine/render/resources/material.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/backend/null_render_device.h"
#include "engine/render/components/primitive_mesh.h"
#include "engine/render/gpu/quality_settings.h"
#include "engine/render/gpu/render_settings.h"
#include "engine/render/backend/scene_renderer.h"
#include "engine/render/components/screen_overlay.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

namespace qg::test
{

// A world drawn through the null backend at 1280 x 720.
class RenderFixture : public ::testing::Test
{
protected:
    RenderFixture()
    {
        Time::Reset();
        RenderSettings::Reset();
        QualitySettings::SetQualityLevel(QualitySettings::Find("MobileFantastic"));
        ScreenOverlay::Take();
        auto device = std::make_unique<NullRenderDevice>();
        // The raw pointer is taken before the move, since device is empty afterwards. The renderer
        // owns the device, so null is valid only as long as the renderer keeps it.
        null = device.get();
        renderer = std::make_unique<SceneRenderer>(std::move(device));
        renderer->SetScreenSizeSource(
            [](int& w, int& h)
            {
                w = 1280;
                h = 720;
            });
        // The same size as the renderer's source above gives; the two are set separately, so
        // change them together.
        Camera::SetScreenSize(1280, 720);
    }

    // A camera at position looking towards target.
    Camera* AddCamera(const Vec3& position, const Vec3& target, const char* tag = "MainCamera")
    {
        GameObject* o = world.CreateObject("Camera");
        o->SetTag(tag);
        o->GetTransform().SetPosition(position);
        o->GetTransform().SetRotation(LookRotation(target - position));
        return o->AddComponent<Camera>();
    }

    MeshRenderer* AddPrimitive(PrimitiveType type, const Vec3& position, const Color& color = Color::White())
    {
        GameObject* o = world.CreateObject(PrimitiveTypeName(type));
        o->GetTransform().SetPosition(position);
        return AddPrimitiveRenderer(*o, type, color);
    }

    void Frame() { renderer->RenderFrame(world); }

    // Declared before renderer so that it is destroyed after it, as the renderer may still be
    // attached to this world when a test ends.
    World world;
    NullRenderDevice* null = nullptr;
    std::unique_ptr<SceneRenderer> renderer;
};

} // namespace qg::test
