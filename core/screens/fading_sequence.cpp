#include "core/screens/fading_sequence.h"

#include "engine/core/time.h"
#include "engine/render/components/screen_overlay.h"
#include "engine/render/gpu/texture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

#include <cmath>

namespace qg
{

void FadingSequence::Awake()
{
    world = GetGameObject()->GetWorld();
    if (!world)
        return;
    // Any scene that finishes loading releases a frozen fade.
    sceneHandler = world->SceneLoaded.Add([this](const std::string&) { waitForNextLevel = false; });
    drawSystem = world->AddSystem(FramePhase::Render, [this] {
        if (IsActiveAndEnabled())
            Draw();
    });
}

void FadingSequence::OnDestroy()
{
    if (!world)
        return;
    world->SceneLoaded.Remove(sceneHandler);
    world->RemoveSystem(drawSystem);
}

void FadingSequence::Init()
{
    pixel = std::make_shared<Texture>(1, 1, Color::Black());
    setPixel(Color::Black());
}

void FadingSequence::setPixel(const Color& value)
{
    color = value;
    if (!pixel)
        pixel = std::make_shared<Texture>(1, 1, value);
    pixel->SetPixel(0, 0, value);
    pixel->Apply();
}

void FadingSequence::FadeOut(float duration, const Color& value)
{
    setPixel(value);
    tweenDuration = duration;
    alphaValue = 0.0f;
    targetValue = 1.0f;
}

void FadingSequence::FadeIn(float duration, const Color& value)
{
    setPixel(value);
    tweenDuration = duration;
    alphaValue = 1.0f;
    targetValue = 0.0f;
}

void FadingSequence::SetColor(const Color& value)
{
    setPixel(value);
    alphaValue = 1.0f;
    targetValue = 1.0f;
}

void FadingSequence::Update()
{
    if (alphaValue == 0.0f && targetValue == 0.0f)
        return;
    if (waitForNextLevel)
        return;
    // A zero duration reaches the target at once, also on a frame of no time.
    float step = tweenDuration > 0.0f ? Time::DeltaTime() / tweenDuration : INFINITY;
    // A last step that lands on the target finishes too; else a fade that
    // comes out even would stop at 0 without ever raising OnFinished.
    if (std::abs(alphaValue - targetValue) <= step)
    {
        alphaValue = targetValue;
        OnFinished.Raise();
        return;
    }
    alphaValue += alphaValue < targetValue ? step : -step;
}

void FadingSequence::Draw() const
{
    if (alphaValue <= 0.0f || !pixel)
        return;
    ScreenOverlay::AddFullScreen(pixel, Color(1.0f, 1.0f, 1.0f, alphaValue));
}

} // namespace qg
