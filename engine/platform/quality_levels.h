#pragma once

#include "engine/core/event.h"

#include <string>
#include <vector>

namespace qg
{

// The named quality levels of the project, in index order, and the one in
// use. Renderers listen to Changed and apply the level's settings.
class QualityLevels
{
public:
    static const std::vector<std::string>& Names();
    static int Current();
    // Selects a level by index; out-of-range indexes are ignored.
    static void Set(int index, bool applyExpensiveChanges);
    static Event<int, bool>& Changed();
    static void Reset(); // tests: back to the highest level
};

} // namespace qg
