#pragma once

#include "world/grid/tile.h"

namespace qg
{

// Search record of one tile during one search.
struct PathNode
{
    static constexpr float turnCost = 0.0f;

    TilePlace place;
    const PathNode* parentNode = nullptr;
    float gCost = 0.0f;
    float hCost = 0.0f;
    bool visited = false;
    int direction = 0;
    // Place in the open list: the order it was added in and its heap slot.
    int openOrder = 0;
    int openSlot = -1;

    float TotalCosts() const { return gCost + hCost; }
    bool HasParentNode() const { return parentNode != nullptr; }
};

} // namespace qg
