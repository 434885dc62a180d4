/*
 * Shows each armour set as a row in one of three states: complete, discovered but incomplete, or
 * undiscovered. Init binds the row to the set at its index and fills the name, pieces and news
 * marker; UpdateSlot then redraws what depends on progress and on the equipped set. Equipping
 * stores the set's index in the SetCollectionManager and redraws the whole list, so the row worn
 * before changes too.
 */
#include "progression/forge/set_item_slot.h"

#include "core/context/scope.h"
#include "core/data/xpath_helper.h"
#include "core/devtools/checkpoint_logger.h"
#include "engine/ui/widgets/ui_label.h"
#include "engine/ui/widgets/ui_sprite.h"
#include "progression/sets/set_collection.h"
#include "progression/sets/set_collection_manager.h"
#include "ui/button_handler.h"

namespace qg
{

void SetPart::UpdatePart(bool collected, int upgrade)
{
    if (icon)
        icon->color = collected ? Color::White() : Color{0.2f, 0.2f, 0.2f, 0.3f};
    if (frame)
    {
        // The level picks the frame picture, so a piece at level 2 gets iconholder2. An
        // uncollected piece keeps its frame picture and is only greyed.
        if (collected)
            frame->spriteName = "iconholder" + std::to_string(upgrade);
        frame->color = collected ? Color::White() : Color{0.6f, 0.6f, 0.6f, 1.0f};
    }
}

void SetPart::RemapReferences(const ObjectMap& map)
{
    map.Remap(frame);
    map.Remap(icon);
}

void SetItemSlot::Start()
{
    if (equipButton)
        equipButton->OnClickEvent = [this] { ClickedEquip(); };
}

void SetItemSlot::Init(int slotIndex)
{
    if (SetCollectionManager* sets = ScopeOf(*this).Get<SetCollectionManager>())
        set = sets->GetSet(slotIndex);
    if (set)
    {
        if (nameLabel)
            nameLabel->SetText(set->name);
        // Called here because UpdateSlot refreshes the pieces only for a complete set; an
        // incomplete one gets its icons from this call.
        updateParts();
        InitMarker(*set);
        UpdateSlot();
    }
    ItemSlot::Init(slotIndex);
}

void SetItemSlot::updateParts()
{
    const auto& pieces = set->Items();
    for (size_t i = 0; i < setParts.size(); ++i)
    {
        SetPart* part = setParts[i].Get();
        if (!part)
            continue;
        // A row may have more part widgets than the set has pieces. The bounds test hides the
        // spare ones and guards the indexing below; an undiscovered set hides them all.
        bool shown = i < pieces.size() && set->Discovered();
        part->GetGameObject()->SetActive(shown);
        if (!shown)
            continue;
        if (part->icon)
            part->icon->spriteName = pieces[i]->Icon();
        part->UpdatePart(pieces[i]->unlocked, pieces[i]->level);
    }
}

void SetItemSlot::UpdateSlot()
{
    const Context& scope = ScopeOf(*this);
    const SetCollectionManager* sets = scope.Get<SetCollectionManager>();
    XpathHelper* xpath = scope.Get<XpathHelper>();
    // All three are needed: the set for its state, the manager for the equipped set, and the
    // helper for the translated texts.
    if (!set || !sets || !xpath)
        return;
    const SetCollection* current = sets->CurrentSet();
    bool complete = set->Unlocked();
    // Compared by id, and false when no set is equipped.
    bool equipped = current && current->id == set->id;

    // Icon and look; the frame only while the set is complete.
    if (icon)
    {
        icon->spriteName = set->Icon();
        if (complete)
            icon->color = equipped ? Color::White() : Color{0.85f, 0.85f, 0.85f, 1.0f};
        else if (set->Discovered())
            icon->color = Color{0.9f, 0.9f, 0.9f, 1.0f};
    }
    // Passes no button because this row sets its own further down. The last argument leaves the
    // frame picture alone while the set is incomplete, though its colour still changes.
    ApplyOwnedLook(complete, equipped, nullptr, complete);

    // 2-5. Description, equip button and pieces.
    UiLabel* descr = descrLabel.Get();
    ButtonHandler* equip = equipButton.Get();
    if (descr)
        descr->color = complete ? Color::White() : Props::COLOR_RED;
    if (complete)
    {
        if (descr)
        {
            descr->GetGameObject()->SetActive(true);
            descr->SetText(set->description);
        }
        if (equip)
        {
            // The worn set's button is disabled as well as hidden at the end of the method.
            equip->SetEnable(!equipped, true);
            equip->SetEnabled(!equipped);
        }
        updateParts();
    }
    else if (!set->Discovered())
    {
        // The set's name gives way to the translated placeholder, and the description is hidden,
        // so an undiscovered set does not reveal itself.
        if (nameLabel)
        {
            nameLabel->color = Color{0.6f, 0.6f, 0.6f, 1.0f};
            nameLabel->SetText(xpath->GetLangRoot("labels/notYetDiscovered"));
        }
        if (equip)
            equip->SetEnable(false, false);
        if (descr)
            descr->GetGameObject()->SetActive(false);
    }
    else
    {
        if (equip)
            equip->SetEnable(false, false);
        if (descr)
        {
            descr->GetGameObject()->SetActive(true);
            // One missing piece has its own wording without a number; with three missing, the 3 is
            // passed into the plural text.
            int missing = set->NumToCollect();
            descr->SetText(missing == 1 ? xpath->GetLangRoot("labels/collectOneMoreItem")
                                        : xpath->GetLangRoot("labels/collectMoreItems", missing));
        }
    }
    // The equip button, for a complete set not yet worn.
    if (equip)
        equip->GetGameObject()->SetActive(complete && !equipped);
}

void SetItemSlot::ClickedEquip()
{
    SetCollectionManager* sets = ScopeOf(*this).Get<SetCollectionManager>();
    // Completeness is tested here too, so a click that arrives while the set is incomplete changes
    // nothing.
    if (!set || !set->Unlocked() || !sets)
        return;
    // Stored before UpdatePanel, because each row asks the manager for the current set while it
    // redraws.
    sets->currentSetIndex = set->Index();
    CheckpointLogger::OnEquipSet();
    UpdatePanel();
}

void SetItemSlot::RemapReferences(const ObjectMap& map)
{
    ItemSlot::RemapReferences(map);
    map.Remap(descrLabel);
    for (Ref<SetPart>& part : setParts)
        map.Remap(part);
    map.Remap(equipButton);
}

void SetsSlotManager::Init()
{
    const SetCollectionManager* sets = ScopeOf(*this).Get<SetCollectionManager>();
    // Rows match sets by position: row 0 shows GetSet(0). Without a manager the list is built with
    // no rows.
    CreateSlots(sets ? sets->SetCount() : 0);
    ItemSlotManager::Init();
}

} // namespace qg
