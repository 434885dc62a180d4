#pragma once

#include "engine/scene/component.h"

namespace qg
{

// The loading screen with its progress bar.
class LoadingScreen : public Component
{
public:
    QG_COMPONENT(LoadingScreen)

    float barLength = 1.0f;
    bool panelEnabled = false;

    // Remembers the bar's length and empties the bar.
    void AwakeUnit() { shown = 0.0f; }
    // Shows the bar at the progress clamped to 0..1; the step is not shown.
    void showProcess(float progress, int step);
    float Shown() const { return shown; }

private:
    float shown = 0.0f;
};

} // namespace qg
