#include "ui/loading_screen.h"

#include <algorithm>

namespace qg
{

void LoadingScreen::showProcess(float progress, int)
{
    shown = std::clamp(progress, 0.0f, 1.0f) * barLength;
}

} // namespace qg
