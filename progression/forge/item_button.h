#pragma once

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/object_map.h"

namespace qg
{

class SetCollectionItem;
class UiSprite;

// A selectable picture of one item, with an id. Nothing in the forge uses it.
class ItemButton : public Component
{
public:
    QG_COMPONENT(ItemButton)

    Ref<UiSprite> itemSprite;
    bool selected = false;
    SetCollectionItem* linkedItem = nullptr; // not owned

    int Id() const { return id; }
    void SetId(int value) { id = value; }

    void RemapReferences(const ObjectMap& map) override { map.Remap(itemSprite); }

private:
    int id = 0;
};

} // namespace qg
