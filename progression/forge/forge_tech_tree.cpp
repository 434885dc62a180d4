/*
 * Picks and applies the pictures of the tree's arrows. InitTree walks the arrow handles and asks
 * ArrowSprite, which keeps no state, for each name; an empty name means the arrow is hidden.
 */
#include "progression/forge/forge_tech_tree.h"

#include "engine/scene/game_object.h"
#include "engine/ui/widgets/ui_sprite.h"

namespace qg
{

std::string ForgeTechTree::ArrowSprite(int arrow, int leftNum, int rightNum, int leftIndex, int rightIndex)
{
    std::string sprite;
    bool lit = false;
    if (arrow == 0)
    {
        if (leftNum > 0 && rightNum > 0)
            sprite = leftNum == rightNum ? "techtreeArrowSplitJoin" : "techtreeArrowSplitJoin2";
        else if (leftNum > 0 || rightNum > 0)
            sprite = "techtreeArrowLinear";
        lit = leftIndex > 0 || rightIndex > 0;
    }
    else if (arrow > 0 && arrow < ARROWS)
    {
        // Both columns share one rule once the arrow is turned into a step. With leftNum 3 and
        // leftIndex 2, arrow 1 gives step 1 and is drawn lit; with rightNum 2, arrow 5 gives step
        // 2 and is not drawn.
        bool left = arrow <= LINKS_PER_COLUMN;
        int step = left ? arrow : arrow - LINKS_PER_COLUMN;
        if ((left ? leftNum : rightNum) > step)
            sprite = "techtreeArrowLinear";
        lit = (left ? leftIndex : rightIndex) > step;
    }
    if (!sprite.empty() && lit)
        sprite += "Act";
    return sprite;
}

void ForgeTechTree::InitTree(int leftNum, int rightNum, int leftIndex, int rightIndex)
{
    for (size_t a = 0; a < arrows.size() && a < size_t(ARROWS); ++a)
    {
        UiSprite* arrow = arrows[a].Get();
        if (!arrow)
            continue;
        std::string sprite = ArrowSprite(int(a), leftNum, rightNum, leftIndex, rightIndex);
        // A hidden arrow keeps its old sprite name.
        arrow->GetGameObject()->SetActive(!sprite.empty());
        if (!sprite.empty())
            arrow->spriteName = sprite;
    }
}

void ForgeTechTree::RemapReferences(const ObjectMap& map)
{
    for (Ref<UiSprite>& arrow : arrows)
        map.Remap(arrow);
}

} // namespace qg
