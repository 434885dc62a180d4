#pragma once

#include "engine/core/log.h"
#include "engine/ui/widgets/ui_image_button.h"
#include "tests/engine/ui/ui_fixture.h"
#include "ui/button_handler.h"

#include <gtest/gtest.h>

namespace qg::test
{

// The toolkit's fixture with a root 320 units tall, as the game's screens
// have it, and buttons made the way the scenes make them.
class ScreenFixture : public UiFixture
{
protected:
    ScreenFixture()
    {
        root->manualHeight = 320;
        root->ApplyScale();
        atlas = UiAtlas::CreateStandIn("Test", {"button", "buttonDark", "hilite", "glyph"});
    }

    ButtonHandler* AddButton(const char* name, const Vec3& position, GameObject* parent = nullptr)
    {
        GameObject* o = Add(name, position, Vec3(1.0f), parent);
        o->AddComponent<UiBoxCollider>()->size = {60.0f, 20.0f, 0.0f};
        GameObject* face = Add("Face", Vec3(0.0f), {60.0f, 20.0f, 1.0f}, o);
        auto* sprite = face->AddComponent<UiSprite>();
        sprite->atlas = atlas;
        sprite->spriteName = "button";
        auto* image = o->AddComponent<UiImageButton>();
        image->normalSprite = "button";
        image->pressedSprite = "buttonDark";
        return o->AddComponent<ButtonHandler>();
    }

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

    LogCapture log;
};

} // namespace qg::test
