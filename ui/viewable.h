#pragma once

namespace qg
{

// Something that can carry news the player has not seen yet.
class IViewable
{
public:
    virtual ~IViewable() = default;

    // True when nothing new is left to see.
    virtual bool Viewed() const = 0;
    // Marks the news as seen.
    virtual void View() = 0;
};

} // namespace qg
