#pragma once

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace qg
{

// What the camera and the screens call of the full-screen fade. The root's
// fading cover derives from it and provides it in the game context.
class ScreenFader : public Component
{
public:
    // Raised when a fade gets to its target.
    Event<> OnFinished;

    // Uncovers (in) or covers (out) the screen in black over the given seconds.
    virtual void FadeIn(float duration) = 0;
    virtual void FadeOut(float duration) = 0;
    // The same in that colour.
    virtual void FadeIn(float duration, const Color& color) = 0;
    virtual void FadeOut(float duration, const Color& color) = 0;
};

} // namespace qg
