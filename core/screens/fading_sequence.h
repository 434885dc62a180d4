#pragma once

#include "engine/core/color.h"
#include "core/screens/screen_fader.h"

#include <memory>

namespace qg
{

class Texture;
class World;

// A full-screen colour cover that fades in and out. The cover moves by
// (scaled frame time / duration) each frame towards its target and raises
// OnFinished when it gets there (and every frame while it rests fully
// covered, until given a new fade).
class FadingSequence : public ScreenFader
{
public:
    QG_COMPONENT(FadingSequence)

    float tweenDuration = 0.9f;
    float alphaValue = 0.0f;
    float targetValue = 0.0f;
    bool waitForNextLevel = false;

    void Init();
    void FadeOut(float duration) override { FadeOut(duration, Color::Black()); }
    void FadeOut(float duration, const Color& color) override;
    void FadeIn(float duration) override { FadeIn(duration, Color::Black()); }
    void FadeIn(float duration, const Color& color) override;
    void SetColor(const Color& color);
    void WaitForNextLevel() { waitForNextLevel = true; }

    const Color& FadeColor() const { return color; }

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    // Adds the cover to this frame's overlay; runs in the render phase.
    void Draw() const;

private:
    void setPixel(const Color& value);

    Color color = Color::Black();
    std::shared_ptr<Texture> pixel;
    World* world = nullptr;
    int sceneHandler = 0;
    int drawSystem = 0;
};

} // namespace qg
