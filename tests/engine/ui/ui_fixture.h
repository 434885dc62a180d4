#pragma once

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/screen_overlay.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/base/ui_atlas.h"
#include "engine/ui/base/ui_box_collider.h"
#include "engine/ui/base/ui_camera.h"
#include "engine/ui/base/ui_root.h"
#include "engine/ui/widgets/ui_sprite.h"

#include <gtest/gtest.h>

namespace qg::test
{

// An interface root 360 units tall on a 1280 x 720 screen (one unit is two
// pixels) with its input camera; frames at 30 per second.
class UiFixture : public ::testing::Test
{
protected:
    UiFixture()
    {
        Time::Reset();
        Camera::SetScreenSize(1280, 720);
        Input::Global().Reset();
        ScreenOverlay::Take();
        GameObject* o = world.CreateObject("UI Root");
        root = o->AddComponent<UiRoot>();
        root->manualHeight = 360;
        root->ApplyScale();
        camera = o->AddComponent<UiCamera>();
        atlas = ArtAtlas("Test", {"button", "buttonHover", "buttonPressed", "bar", "frame"});
    }

    // A stand-in atlas that draws as real art does, without the names over
    // its sprites, so that a sprite's quads are its own.
    static std::shared_ptr<UiAtlas> ArtAtlas(const std::string& name, const std::vector<std::string>& names)
    {
        auto standIn = UiAtlas::CreateStandIn(name, names);
        for (const std::string& n : names)
        {
            UiSpriteData d = *standIn->GetSprite(n);
            d.label = Vec4(0.0f);
            standIn->AddSprite(d);
        }
        return standIn;
    }
    ~UiFixture() override
    {
        ScreenOverlay::Take();
        Input::Global().Reset();
        Time::Reset();
    }

    GameObject* Add(const char* name, const Vec3& position, const Vec3& scale = Vec3(1.0f),
                    GameObject* parent = nullptr)
    {
        GameObject* o = world.CreateObject(name, parent ? &parent->GetTransform()
                                                        : &root->GetGameObject()->GetTransform());
        o->GetTransform().SetLocalPosition(position);
        o->GetTransform().SetLocalScale(scale);
        return o;
    }

    UiSprite* AddSprite(const char* name, const Vec3& position, const Vec2& size,
                        GameObject* parent = nullptr, bool collider = false)
    {
        GameObject* o = Add(name, position, {size.x, size.y, 1.0f}, parent);
        auto* s = o->AddComponent<UiSprite>();
        s->atlas = atlas;
        s->spriteName = "button";
        if (collider)
            UiBoxCollider::AddToWidget(*o);
        return s;
    }

    // Screen pixels of a point in root units (origin at the screen centre).
    static Vec2 Screen(float x, float y) { return {640.0f + x * 2.0f, 360.0f + y * 2.0f}; }

    void Frame(float seconds = 1.0f / 30.0f)
    {
        Input::Global().Update();
        world.Step(seconds);
    }
    void Queue(const InputEvent& e) { Input::Global().Queue(e); }

    // A finger pressed, moved in steps and lifted, one frame each.
    void Swipe(int finger, Vec2 from, Vec2 to, int steps)
    {
        Queue(InputEvent::TouchDown(finger, from));
        Frame();
        for (int i = 1; i <= steps; ++i)
        {
            Queue(InputEvent::TouchMove(finger, from + (to - from) * (float(i) / float(steps))));
            Frame();
        }
        Queue(InputEvent::TouchUp(finger, to));
        Frame();
    }

    World world;
    UiRoot* root = nullptr;
    UiCamera* camera = nullptr;
    std::shared_ptr<UiAtlas> atlas;
};

} // namespace qg::test
