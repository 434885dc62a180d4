/*
 * Holds the index of the quality level in use and tells listeners when Set picks one.
 */
#include "engine/platform/quality_levels.h"

namespace qg
{

namespace
{
int& current()
{
    static int index = 2;
    return index;
}
} // namespace

const std::vector<std::string>& QualityLevels::Names()
{
    static const std::vector<std::string> names{"MobileLow", "MobileHigh", "MobileFantastic"};
    return names;
}

int QualityLevels::Current()
{
    return current();
}

void QualityLevels::Set(int index, bool applyExpensiveChanges)
{
    if (index < 0 || index >= int(Names().size()))
        return;
    current() = index;
    // Raised after the index is stored, so listeners that read Current see the new level, and
    // raised even when the index stays the same.
    Changed().Raise(index, applyExpensiveChanges);
}

Event<int, bool>& QualityLevels::Changed()
{
    static Event<int, bool> changed;
    return changed;
}

void QualityLevels::Reset()
{
    // Unlike Set, this raises no Changed.
    current() = int(Names().size()) - 1;
}

} // namespace qg
