/*
 * Builds, redraws and scrolls the lists that the forge's row types share. CreateSlots replaces the
 * rows and calls Init on each; Show then redraws them, resets the scroll and hands their buttons
 * to the ButtonManager. A button that gains focus calls its row's Focus, which leads back to
 * ScrollToSlot. Row types supply their own content through the virtual Init, UpdateSlot and
 * Button.
 */
#include "progression/forge/item_slot.h"

#include "engine/assets/template.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/widgets/ui_draggable_panel.h"
#include "engine/ui/widgets/ui_label.h"
#include "engine/ui/base/ui_panel.h"
#include "engine/ui/widgets/ui_spring_panel.h"
#include "engine/ui/widgets/ui_sprite.h"
#include "ui/button_handler.h"
#include "ui/button_manager.h"
#include "ui/exclamation.h"

namespace qg
{

// A change in one row can alter the others, as when equipping one takes the mark off another, so
// the request goes up to the list. A row outside any list does nothing.
void ItemSlot::UpdatePanel()
{
    if (ItemSlotManager* list = GetGameObject()->GetComponentInParent<ItemSlotManager>())
        ItemSlotManager::UpdatePanel(*list);
}

void ItemSlot::Focus()
{
    if (OnFocus)
        OnFocus(*this);
}

void ItemSlot::ApplyOwnedLook(bool owned, bool equipped, ButtonHandler* equipButton, bool setFrame)
{
    // A row that is not owned never gets the equipped look, even if equipped is passed as true.
    bool current = owned && equipped;
    if (iconHolder && setFrame)
        iconHolder->spriteName = current ? "iconframeEquipped" : "iconframe";
    if (widget)
        widget->spriteName = current ? "widgetEquipped" : "widget";
    Color look = owned ? Color::White() : Color{0.6f, 0.6f, 0.6f, 1.0f};
    for (const Ref<UiSprite>* sprite : {&iconHolder, &widget, &widgetBackground})
        if (*sprite)
            (*sprite)->color = look;
    if (equipButton)
        equipButton->GetGameObject()->SetActive(owned && !equipped);
}

void ItemSlot::InitMarker(IViewable& news)
{
    if (Exclamation* marker = GetGameObject()->GetComponentInChildren<Exclamation>(true))
        marker->Init({&news});
}

void ItemSlot::RemapReferences(const ObjectMap& map)
{
    map.Remap(nameLabel);
    map.Remap(icon);
    map.Remap(iconHolder);
    map.Remap(widget);
    map.Remap(widgetBackground);
    map.Remap(chainsTop);
    map.Remap(chainsBottom);
}

void ItemSlotManager::CreateSlots(int num)
{
    // Old rows go first, so a missing container or template leaves the list empty rather than
    // stale.
    ClearSlots();
    GameObject* parent = container.Get();
    if (!parent)
    {
        LogError(GetGameObject()->Name() + " has no container for its rows");
        return;
    }
    // Loaded once and kept for later rebuilds; changing itemSlotTemplate after a successful load
    // has no effect on this list.
    if (!rowTemplate)
        rowTemplate = Template::Load(itemSlotTemplate);
    if (!rowTemplate)
        return;
    for (int i = 0; i < num; ++i)
    {
        GameObject* row =
            GetGameObject()->GetWorld()->Instantiate(rowTemplate->Root(), &parent->GetTransform());
        row->GetTransform().SetLocalScale(Vec3(1.0f));
        // Rows run downwards: at the default offset of 145, row 2 sits at y = -290.
        row->GetTransform().SetLocalPosition(Vec3(0.0f, -itemOffset * float(i), 0.0f));
        if (ItemSlot* slot = row->GetComponent<ItemSlot>())
        {
            // The top chains show on the first row only and the bottom ones on all but the last.
            // With three rows, rows 0 and 1 show the bottom chains; a single row shows just the
            // top.
            if (GameObject* top = slot->chainsTop.Get())
                top->SetActive(i == 0);
            if (GameObject* bottom = slot->chainsBottom.Get())
                bottom->SetActive(i < num - 1);
            // The row is already placed but not yet in slots, so Rows() called from within Init
            // would not include it.
            slot->Init(i);
        }
        slots.emplace_back(row);
    }
    AddWidgets();
}

void ItemSlotManager::ClearSlots()
{
    // The widget handles point into the rows about to be destroyed, so they are dropped first.
    RemoveWidgets();
    for (const Ref<GameObject>& slot : slots)
        if (GameObject* row = slot.Get())
            row->GetWorld()->DestroyImmediate(row);
    slots.clear();
}

void ItemSlotManager::AddWidgets()
{
    if (GameObject* parent = container.Get())
        for (UiWidget* w : parent->GetComponentsInChildren<UiWidget>(true))
            widgets.emplace_back(w);
}

void ItemSlotManager::RemoveWidgets()
{
    widgets.clear();
}

void ItemSlotManager::UpdateWidgets()
{
    RemoveWidgets();
    AddWidgets();
}

void ItemSlotManager::UpdatePanel(ItemSlotManager& panel)
{
    for (ItemSlot* row : panel.GetGameObject()->GetComponentsInChildren<ItemSlot>(true))
        row->UpdateSlot();
    // Collected afresh after the redraw, so the list matches the widgets now under the container.
    panel.RemoveWidgets();
    panel.AddWidgets();
}

void ItemSlotManager::Show(bool visible)
{
    if (UiPanel* panel = ItemContainer.Get())
        panel->GetGameObject()->SetActive(visible);
    if (visible)
    {
        // The panel is activated before its rows are redrawn and its buttons registered. Hiding
        // skips both steps.
        UpdatePanel(*this);
        Reposition();
    }
}

void ItemSlotManager::Hide()
{
    if (UiPanel* panel = ItemContainer.Get())
        panel->GetGameObject()->SetActive(false);
}

void ItemSlotManager::springTo(float y)
{
    if (UiDraggablePanel* view = draggablePanel.Get())
        UiSpringPanel::Begin(*view->GetGameObject(), Vec3(0.0f, y, 0.0f), SPRING_STRENGTH);
}

void ItemSlotManager::Reposition()
{
    if (UiDraggablePanel* view = draggablePanel.Get())
    {
        view->ResetPosition();
        springTo(0.0f);
    }
    RegisterButtons();
}

void ItemSlotManager::RegisterButtons()
{
    ButtonManager* manager = GetGameObject()->GetWorld()->FindObjectOfType<ButtonManager>();
    if (!manager)
        return;
    ButtonManager::Column column;
    for (ItemSlot* row : Rows<ItemSlot>())
    {
        ButtonHandler* button = row->Button();
        if (!button)
            continue;
        // The button's callback holds a handle instead of a raw pointer and checks it on each
        // focus, so a row that is gone is not called.
        Ref<ItemSlot> rowRef(row);
        // Registration runs every time the list is shown; without the clear, each showing would
        // add another callback.
        button->OnFocus.Clear();
        button->OnFocus.Add(
            [rowRef]
            {
                if (ItemSlot* r = rowRef.Get())
                    r->Focus();
            });
        row->OnFocus = [this](ItemSlot& slot) { ScrollToSlot(slot); };
        column.emplace_back(button);
    }
    // Replaces the column as a whole, so buttons of a list registered earlier drop out of it. Rows
    // without a main button were left out above.
    manager->buttonCol2 = column;
    manager->BuildButtonList();
}

void ItemSlotManager::ScrollToSlot(ItemSlot& slot)
{
    UiDraggablePanel* view = draggablePanel.Get();
    if (!view)
        return;
    // With the view at 0 and the default offset, row 2 at y = -290 gives p = 145, inside the band,
    // and nothing moves. Row 4 at y = -580 gives p = 290, so the view springs to 290 - 180 = 110.
    float s = view->GetGameObject()->GetTransform().LocalPosition().y;
    float y = slot.GetGameObject()->GetTransform().LocalPosition().y;
    float p = s - 0.5f * y;
    if (p < 0.0f)
        springTo(-0.5f * y);
    else if (p > SCROLL_BAND)
        springTo(-0.5f * y - SCROLL_BAND);
}

void ItemSlotManager::RemapReferences(const ObjectMap& map)
{
    map.Remap(ItemContainer);
    map.Remap(draggablePanel);
    map.Remap(container);
}

} // namespace qg
