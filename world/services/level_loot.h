#pragma once

namespace qg
{

// What a level definition asks of the level's drop manager while it is set
// up. The drop manager provides it; the level driver hands it out through the
// level context.
class LevelLoot
{
public:
    // Normalises the chances of every drop entry registered so far.
    virtual void RecalculateDropChances() = 0;

protected:
    ~LevelLoot() = default;
};

} // namespace qg
