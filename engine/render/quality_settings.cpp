/*
 * Holds a fixed table of quality levels and the index of the one in use. SetQualityLevel refuses
 * an index outside the table, which is what lets Current look it up unchecked.
 */
#include "engine/render/quality_settings.h"

#include "engine/core/log.h"

namespace qg
{

namespace
{
// An index into Levels(): 2 is the third entry, MobileFantastic.
int current = 2;
}

const std::vector<QualityLevel>& QualitySettings::Levels()
{
    static const std::vector<QualityLevel> levels = {
        {"MobileLow", 0, false, 0, 64},
        {"MobileHigh", 2, false, 0, 256},
        {"MobileFantastic", 4, true, 2048, 1000},
    };
    return levels;
}

std::vector<std::string> QualitySettings::Names()
{
    std::vector<std::string> out;
    for (const auto& l : Levels())
        out.push_back(l.name);
    return out;
}

int QualitySettings::GetQualityLevel()
{
    return current;
}

void QualitySettings::SetQualityLevel(int index, bool)
{
    if (index < 0 || index >= int(Levels().size()))
    {
        LogWarning("Quality level out of range: " + std::to_string(index));
        return;
    }
    current = index;
}

const QualityLevel& QualitySettings::Current()
{
    return Levels()[size_t(current)];
}

// The match is exact, case included. The -1 for an unknown name is refused by SetQualityLevel with
// a warning.
int QualitySettings::Find(std::string_view name)
{
    const auto& levels = Levels();
    for (size_t i = 0; i < levels.size(); ++i)
        if (levels[i].name == name)
            return int(i);
    return -1;
}

} // namespace qg
