#include "engine/render/gpu/quality_settings.h"

#include "engine/core/log.h"
#include "engine/platform/quality_levels.h"

namespace qg
{

const std::vector<QualityLevel>& QualitySettings::Levels()
{
    static const std::vector<QualityLevel> levels = {
        // The pixels drawn cost the most on a weak GPU: each level below
        // draws fewer, and shades each more cheaply. Where the pixels are
        // few, the vertices are the cost: the lowest level sends fewer, and
        // the middle one fewer for the terrain, whose outline stays.
        {"MobileLow", 0, false, 0, 64, 0.5f, false, true, true, true},
        {"MobileHigh", 2, false, 0, 256, 0.7f, true, false, false, true},
        {"MobileFantastic", 4, true, 2048, 1000, 1.0f, true, false, false, false},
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
    return QualityLevels::Current();
}

void QualitySettings::SetQualityLevel(int index, bool applyExpensiveChanges)
{
    if (index < 0 || index >= int(Levels().size()))
    {
        LogWarning("Quality level out of range: " + std::to_string(index));
        return;
    }
    QualityLevels::Set(index, applyExpensiveChanges);
}

const QualityLevel& QualitySettings::Current()
{
    int index = QualityLevels::Current();
    return Levels()[size_t(index >= 0 && index < int(Levels().size()) ? index : int(Levels().size()) - 1)];
}

int QualitySettings::Find(std::string_view name)
{
    const auto& levels = Levels();
    for (size_t i = 0; i < levels.size(); ++i)
        if (levels[i].name == name)
            return int(i);
    return -1;
}

} // namespace qg
