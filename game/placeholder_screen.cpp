/*
 * Draws a text menu into a texture and runs the action of the line the player picks. Start turns
 * the target names into choices and registers a render system that queues the picture as an
 * overlay quad while the component is active. AddChoice rebuilds the picture, while Update matches
 * keys and taps to the same list. The line layout is shared by redraw and the tap test, so both
 * must change together.
 */
#include "game/placeholder_screen.h"

#include "game/main.h"
#include "game/screen_manager.h"
#include "engine/assets/image.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/render/components/screen_overlay.h"
#include "engine/render/gpu/texture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace qg
{

namespace
{
// Tries the enum values from 0 to Splash in turn, so Splash must stay the last one. An unknown
// name gives None.
ScreenManager::Screens screenByName(const std::string& name)
{
    for (int s = 0; s <= int(ScreenManager::Screens::Splash); ++s)
        if (ScreenManager::ScreenName(ScreenManager::Screens(s)) == name)
            return ScreenManager::Screens(s);
    return ScreenManager::Screens::None;
}
} // namespace

void PlaceholderScreen::Start()
{
    for (const std::string& target : leadsTo)
        AddChoice(target, [target] {
            if (Main::Instance())
                Main::ScreenManager().ChangeScreen(screenByName(target));
        });
    redraw();
    if (World* world = GetGameObject()->GetWorld())
    {
        // The system holds a Ref and tests it before drawing, rather than relying on a bare this.
        Ref<PlaceholderScreen> self(this);
        drawSystem = world->AddSystem(FramePhase::Render, [self] {
            if (self && self->IsActiveAndEnabled())
                self->draw();
        });
    }
}

void PlaceholderScreen::OnDestroy()
{
    World* world = GetGameObject()->GetWorld();
    if (drawSystem && world)
        world->RemoveSystem(drawSystem);
    drawSystem = 0;
}

void PlaceholderScreen::AddChoice(std::string label, std::function<void()> action)
{
    choices.push_back({std::move(label), std::move(action)});
    redraw();
}

void PlaceholderScreen::redraw()
{
    // Two extra lines hold the title and a gap: three choices give 5 lines, 5 * 12 + 8 = 68 pixels
    // high, shown 136 high at scale 2.
    int lines = int(choices.size()) + 2;
    int width = 320;
    int height = lines * lineHeight + 8;
    Image image(width, height, Color(0.1f, 0.1f, 0.14f, 0.85f));
    image.DrawText(6, 4, screenName, Color(1.0f, 0.8f, 0.3f));
    for (size_t i = 0; i < choices.size(); ++i)
        image.DrawText(6, 4 + int(i + 2) * lineHeight, std::to_string(i + 1) + "  " + choices[i].label,
                       Color::White());
    picture = Texture::FromImage(image);
}

// Needs a picture; draw and Update both test for one first. Screen y grows upwards, so the corner
// case subtracts the height from the top edge.
Vec2 PlaceholderScreen::pictureMin() const
{
    const ScreenInfo& screen = Screen::Info();
    float w = float(picture->Width() * scale);
    float h = float(picture->Height() * scale);
    if (inCorner)
        return Vec2(16.0f, float(screen.height) - h - 16.0f);
    return Vec2((float(screen.width) - w) * 0.5f, (float(screen.height) - h) * 0.5f);
}

void PlaceholderScreen::draw() const
{
    if (!picture)
        return;
    float w = float(picture->Width() * scale);
    float h = float(picture->Height() * scale);
    Vec2 min = pictureMin();
    ScreenOverlay::Add(OverlayQuad::Rect(min, min + Vec2(w, h), picture, Color::White(), 100));
}

void PlaceholderScreen::Choose(size_t index)
{
    if (index < choices.size() && choices[index].action)
        choices[index].action();
}

void PlaceholderScreen::Update()
{
    const Input& input = Input::Global();
    for (size_t i = 0; i < choices.size() && i < 9; ++i)
        if (input.GetKeyDown(Key(int(Key::Num1) + int(i))))
        {
            Choose(i);
            return;
        }
    // A tap on a line: lines run downwards from the picture's top.
    if (!picture)
        return;
    float top = pictureMin().y + float(picture->Height() * scale);
    for (const Touch& t : input.Touches())
        if (t.phase == TouchPhase::Began)
        {
            // A line is 24 screen pixels high. A tap 60 below the top gives int(2.5) - 2 = 0, the
            // first choice; title and gap come out negative.
            int line = int((top - t.position.y) / float(lineHeight * scale)) - 2;
            if (line >= 0)
            {
                Choose(size_t(line));
                return;
            }
        }
}

} // namespace qg
