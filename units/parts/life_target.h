#pragma once

namespace qg
{

class Attackable;
class Component;

// A unit with life as the unit registry's area questions see it; the life
// part hands itself in as one when it joins the registry.
class LifeTarget
{
public:
    virtual Attackable* Life() = 0;
    // The part itself: its object, transform and sibling parts.
    virtual const Component& Body() const = 0;
    virtual bool HasHealth() const = 0;
    // Chosen only when nothing else is in reach.
    virtual bool IsLowPriority() const = 0;

protected:
    ~LifeTarget() = default;
};

} // namespace qg
