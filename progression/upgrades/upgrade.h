#pragma once

#include "core/records/writable.h"

#include <string>
#include <vector>

namespace qg
{

class UpgradeManager;

// One kind of upgrade of the game data, such as "armor" or "dodge".
class Upgrade : public Writable
{
public:
    static constexpr const char* ARMOR = "armor";
    static constexpr const char* DAMAGE = "damage";
    static constexpr const char* SPEED = "speed";
    static constexpr const char* ATTACKSPEED = "attackspeed";
    static constexpr const char* CRITICALATTACK = "critical";
    static constexpr const char* DODGE = "dodge";
    static constexpr const char* DAMAGEREFLECT = "damagereflect";

    Upgrade(int index, std::string type) : index(index), type(std::move(type)) {}

    // The value as the forge shows it for this kind: percentages for speeds
    // and chances, the plain number otherwise.
    std::string GetValueString(float value) const;

    std::string GetWritableType() const override { return "Upgrade"; }

    int index;
    std::string type;
    // Never filled.
    std::string name;
};

// The values of one kind of upgrade by level.
class UpgradeProperty
{
public:
    UpgradeProperty(const UpgradeManager& manager, const std::string& type, std::vector<float> values);

    std::string Name() const { return upgrade ? upgrade->name : std::string(); }
    std::string Type() const { return upgrade ? upgrade->type : std::string(); }
    // values[level]; 0 when the level is outside the values.
    float Value() const;

    const Upgrade* upgrade = nullptr;
    std::vector<float> values;
    int level = 0;
};

} // namespace qg
