#pragma once

#include "engine/core/color.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qg
{

class GameObject;

enum class DropType : int32_t
{
    Gold = 0,
    Runes = 1,
    Health = 2,
    Mana = 3,
    Other = 4,
    Nothing = 5
};

enum class GameTag : int32_t
{
    All = 0,
    Destructible = 1,
    Enemy = 2,
    Boss = 3
};

// One drop kind a level registers, with its chance.
struct DropTemplate
{
    DropTemplate(DropType type, float stdChance, float increase);
    DropTemplate(DropType type, float stdChance, float increase, std::vector<GameTag> tags,
                 const GameObject* dropObj = nullptr);

    // True for a template that carries All or that tag.
    bool HasGameTag(GameTag tag) const;

    DropType type;
    const GameObject* dropObj = nullptr;
    float stdChance;
    float increase;
    float curChance;
    float normalizedChance = 0.0f;
    Color debugColor{0.0f, 0.0f, 0.0f, 1.0f};
    std::string name;
    std::vector<GameTag> gameTags;
};

} // namespace qg
