#pragma once

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/object_map.h"

#include <string>

namespace qg
{

class ButtonHandler;
class XpathHelper;
struct StatSummary;

// The window listing the hero's combat values, one row of two labels per
// value: "<row>Label" and "<row>Value" among its children.
class StatsWin : public Component
{
public:
    QG_COMPONENT(StatsWin)

    Ref<ButtonHandler> backButton;

    static constexpr const char* HERO_TEMPLATE = "Models/Units/Player/Dwarf/Dwarf";

    // The rows from the summary of the hero's template now.
    void Show();
    void Show(const StatSummary& summary, XpathHelper& xpath);
    void Hide() {}

    // Rounded to three decimals (halves to even), then one decimal with
    // group separators when a fraction is left, else the plain number.
    static std::string FormatValue(float value);

    void RemapReferences(const ObjectMap& map) override { map.Remap(backButton); }

private:
    void fillText(XpathHelper& xpath, const std::string& name, float value);
};

} // namespace qg
