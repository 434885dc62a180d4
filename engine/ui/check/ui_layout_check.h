#pragma once

#include <string>
#include <vector>

namespace qg
{

class UiLabel;
class World;

// A fault of what the interface shows, found by CheckUiLayout.
struct UiLayoutFault
{
    enum class Kind
    {
        Overlap,  // two captions drawn over each other
        Overflow, // a caption reaching past the face it is drawn on (or the screen)
        Covered,  // a caption partly hidden by something drawn in front of it
        Contrast, // a caption too faint against the face under it
        Crowded   // two tappable elements over each other
    };
    Kind kind;
    std::string message;
};

// Looks at the interface of a world as its last frame drew it: every shown
// caption (a label with text) must keep clear of every other, lie inside the
// face it sits on (the frontmost sprite or texture under its centre, else the
// screen), be seen whole and keep MIN_CAPTION_CONTRAST against the colours
// drawn under it. Tappable elements (colliders with a receiver) must not lie
// over each other, unless the front one lies wholly on the one behind. Captions hidden whole behind something
// opaque, faded out, clipped away or off the screen are not shown; parts over the 3D view have no known
// colour and take no part in the contrast.
struct UiLayoutReport
{
    std::vector<UiLayoutFault> faults;
    std::vector<const UiLabel*> captions; // those checked: shown and not hidden whole
};
UiLayoutReport CheckUiLayout(World& world);

const char* UiLayoutFaultName(UiLayoutFault::Kind kind);

} // namespace qg
