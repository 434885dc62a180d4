/*
 * Formats upgrade values by kind and picks a property's value by its level.
 */
#include "progression/upgrades/upgrade.h"

#include "progression/number_text.h"
#include "progression/upgrades/upgrade_manager.h"

namespace qg
{

std::string Upgrade::GetValueString(float value) const
{
    // A speed of 0.25 is shown as a gain of 25 percent; 0 or less gives no text.
    if (type == SPEED || type == ATTACKSPEED)
        return value > 0.0f ? "+" + NumberText(value * 100.0f) + "%" : std::string();
    if (type == CRITICALATTACK || type == DODGE || type == DAMAGEREFLECT)
        return NumberText(value * 100.0f) + "%";
    return NumberText(value);
}

// The pointer leads into the manager's list, so the manager must outlive this object. An unknown
// type leaves it null, which Name and Type allow for.
UpgradeProperty::UpgradeProperty(const UpgradeManager& manager, const std::string& type,
                                 std::vector<float> values)
    : upgrade(manager.GetUpgrade(type)), values(std::move(values))
{
}

float UpgradeProperty::Value() const
{
    return level >= 0 && size_t(level) < values.size() ? values[size_t(level)] : 0.0f;
}

} // namespace qg
