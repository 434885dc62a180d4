#pragma once

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen_overlay.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_atlas.h"
#include "engine/ui/ui_box_collider.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_image_button.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_sprite.h"
#include "ui/button_handler.h"

#include <gtest/gtest.h>

namespace qg::test
{

// An interface root 320 units tall on a 1280 x 720 screen with its input
// camera, and buttons made the way the scenes make them.
class ScreenFixture : public ::testing::Test
{
protected:
    ScreenFixture()
    {
        Time::Reset();
        Camera::SetScreenSize(1280, 720);
        Input::Global().Reset();
        ScreenOverlay::Take();
        GameObject* o = world.CreateObject("UI Root");
        root = o->AddComponent<UiRoot>();
        root->manualHeight = 320;
        root->ApplyScale();
        o->AddComponent<UiCamera>();
        atlas = UiAtlas::CreateStandIn("Test", {"button", "buttonDark", "hilite", "glyph"});
    }
    ~ScreenFixture() override
    {
        ScreenOverlay::Take();
        Input::Global().Reset();
        Time::Reset();
    }

    ButtonHandler* AddButton(const char* name, const Vec3& position, GameObject* parent = nullptr)
    {
        GameObject* o = world.CreateObject(name, parent ? &parent->GetTransform()
                                                        : &root->GetGameObject()->GetTransform());
        o->GetTransform().SetLocalPosition(position);
        o->AddComponent<UiBoxCollider>()->size = {60.0f, 20.0f, 0.0f};
        GameObject* face = world.CreateObject("Face", &o->GetTransform());
        face->GetTransform().SetLocalScale({60.0f, 20.0f, 1.0f});
        auto* sprite = face->AddComponent<UiSprite>();
        sprite->atlas = atlas;
        sprite->spriteName = "button";
        auto* image = o->AddComponent<UiImageButton>();
        image->normalSprite = "button";
        image->pressedSprite = "buttonDark";
        return o->AddComponent<ButtonHandler>();
    }

    void Frame(float seconds = 1.0f / 30.0f)
    {
        Input::Global().Update();
        world.Step(seconds);
    }
    void Queue(const InputEvent& e) { Input::Global().Queue(e); }
    // A key pressed for one frame and released in the next.
    void Tap(Key key)
    {
        Queue(InputEvent::KeyDown(key));
        Frame();
        Queue(InputEvent::KeyUp(key));
        Frame();
    }
    // Screen pixels of a point in root units (origin at the screen centre).
    static Vec2 Screen(float x, float y) { return {640.0f + x * 2.25f, 360.0f + y * 2.25f}; }

    World world;
    UiRoot* root = nullptr;
    std::shared_ptr<UiAtlas> atlas;
    LogCapture log;
};

} // namespace qg::test
