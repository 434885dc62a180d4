#pragma once

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/object_map.h"

#include <string>
#include <vector>

namespace qg
{

class UiSprite;

// The arrows of a two-column upgrade tree. Arrow 0 splits from the root
// into the columns; arrows 1 to 3 link the left column's steps (arrow k
// leads into step k + 1, counting the first step as 0), arrows 4 to 6 the
// right column's. The split is drawn even or uneven by the columns'
// lengths, or straight when only one column has steps; an arrow that leads
// to a reached step is the lit ("Act") picture. Nothing in the forge calls it.
class ForgeTechTree : public Component
{
public:
    QG_COMPONENT(ForgeTechTree)

    static constexpr int ARROWS = 7;
    static constexpr int LINKS_PER_COLUMN = 3;

    std::vector<Ref<UiSprite>> arrows; // ARROWS of them

    // The sprite of one arrow for columns of leftNum and rightNum steps of
    // which leftIndex and rightIndex are reached; empty when it is not drawn.
    static std::string ArrowSprite(int arrow, int leftNum, int rightNum, int leftIndex, int rightIndex);

    void InitTree(int leftNum, int rightNum, int leftIndex, int rightIndex);

    void RemapReferences(const ObjectMap& map) override;
};

} // namespace qg
