#pragma once

namespace qg
{

class Destructable;

// A breakable as the unit registry sees it; the loot's breakable hands itself
// in as one when it joins the registry.
class Breakable
{
public:
    virtual Destructable* Part() = 0;
    // The level's secret key goes into what it drops.
    virtual void TakeSecretKey() = 0;

protected:
    ~Breakable() = default;
};

} // namespace qg
