/*
 * Shows one story slide at a time and reports its clip's events to whoever set the callbacks. Play
 * swaps the texture, starts the clip and begins a fade-in; Update then moves blend to targetBlend,
 * and applyBlend turns it into the picture's brightness. Clip events reach the same methods
 * through the handlers registered in Awake.
 */
#include "levels/story/story_cam_controller.h"

#include "engine/anim/clip_player.h"
#include "engine/assets/resource_store.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/gpu/texture.h"
#include "engine/ui/base/ui_texture.h"

#include <algorithm>

namespace qg
{

void StoryCamController::Awake()
{
    if (UiTexture* display = storyDisplay.Get())
        startTexture = display->mainTexture;
    RegisterHandler("FadeIn", [this](std::string_view) { FadeIn(); });
    RegisterHandler("FadeOut", [this](std::string_view) { FadeOut(); });
    RegisterHandler("Stop", [this](std::string_view) { Stop(); });
    RegisterHandler("UpdateScene", [this](std::string_view) { UpdateScene(); });
    RegisterHandler("UpdateText", [this](std::string_view) { UpdateText(); });
    RegisterHandler("HideText", [this](std::string_view) { HideText(); });
}

void StoryCamController::Play(const std::string& storyScene, const std::string& illustration)
{
    std::string path = "Story/" + illustration;
    LogMessage("Display Scene: " + path);
    ResourceStore& store = ResourceStore::Instance();
    std::shared_ptr<Texture> texture = store.Load<Texture>(path);
    // A failed load leaves the former picture, its path and the running clip as they were.
    if (!texture)
    {
        LogError("Cant load story illu: " + path);
        return;
    }
    if (UiTexture* display = storyDisplay.Get())
        display->mainTexture = texture;
    if (ClipPlayer* clips = storyAnimation.Get())
        clips->Play(storyScene);
    FadeIn();
    // Only the picture on show is kept in memory.
    if (!shownPath.empty() && shownPath != path)
        store.Unload<Texture>(shownPath);
    shownPath = path;
}

void StoryCamController::FadeIn()
{
    // Applied at once, so a new picture starts black instead of at the brightness of the last one.
    blend = 0.0f;
    targetBlend = 1.0f;
    // Used as blend per second: 1 fades in one second, 2 in half a second.
    blendAmount = fadeTime;
    applyBlend();
}

void StoryCamController::FadeOut()
{
    targetBlend = 0.0f;
    blendAmount = -fadeTime;
    raise(OnHideText);
    raise(OnFadeOut);
}

void StoryCamController::Stop()
{
    if (ClipPlayer* clips = storyAnimation.Get())
        clips->Stop();
}

void StoryCamController::Update()
{
    if (blend == targetBlend)
        return;
    // Unscaled time keeps the fade independent of the game's time scale, and the clamp makes blend
    // land exactly on 0 or 1, which ends it.
    blend = std::clamp(blend + blendAmount * Time::UnscaledDeltaTime(), 0.0f, 1.0f);
    applyBlend();
}

void StoryCamController::applyBlend()
{
    if (UiTexture* display = storyDisplay.Get())
        display->color = Color(blend, blend, blend, 1.0f);
}

void StoryCamController::OnDestroy()
{
    UiTexture* display = storyDisplay.Get();
    if (display && display->mainTexture && startTexture)
        display->mainTexture = startTexture;
}

void StoryCamController::RemapReferences(const ObjectMap& map)
{
    map.Remap(storyDisplay);
    map.Remap(storyAnimation);
}

} // namespace qg
