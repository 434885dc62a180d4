#pragma once

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/object_map.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qg
{

class ButtonHandler;
class GameObject;
class IViewable;
class Template;
class UiDraggablePanel;
class UiLabel;
class UiPanel;
class UiSprite;
class UiWidget;

// The base of a forge list row.
class ItemSlot : public Component
{
public:
    using ItemSlotEvent = std::function<void(ItemSlot&)>;

    ItemSlotEvent OnFocus;
    Ref<UiLabel> nameLabel;
    Ref<UiSprite> icon;
    Ref<UiSprite> iconHolder;
    Ref<UiSprite> widget;
    Ref<UiSprite> widgetBackground;
    Ref<GameObject> chainsTop;
    Ref<GameObject> chainsBottom;
    int index = 0;

    virtual void Init(int slotIndex) { index = slotIndex; }
    virtual void UpdateSlot() {}
    // Redraws every row of the list that holds this row.
    virtual void UpdatePanel();
    // The row's main button, the focus target; none in the base.
    virtual ButtonHandler* Button() { return nullptr; }

    void Focus();
    int Index() const { return index; }

    // The look the weapon, skill and set rows share: frame and widget
    // sprites (the frame only with setFrame), their colours and the equip
    // button. Owned is bought, learned or complete.
    void ApplyOwnedLook(bool owned, bool equipped, ButtonHandler* equipButton, bool setFrame = true);
    // Gives the row's new-item marker its one source of news.
    void InitMarker(IViewable& news);

    void RemapReferences(const ObjectMap& map) override;
};

// The base of a forge list: rows made from a row template below a clipped,
// scrolling panel.
class ItemSlotManager : public Component
{
public:
    Ref<UiPanel> ItemContainer;
    Ref<UiDraggablePanel> draggablePanel;
    // The row template's resource path.
    std::string itemSlotTemplate;
    Ref<GameObject> container;
    float itemOffset = 145.0f;
    std::vector<Ref<GameObject>> slots;
    std::vector<Ref<UiWidget>> widgets;

    static constexpr float SPRING_STRENGTH = 13.0f;
    static constexpr float SCROLL_BAND = 180.0f;

    virtual void Init() {}
    virtual void Show(bool visible);
    void Hide();

    void CreateSlots(int num);
    void ClearSlots();
    void AddWidgets();
    void RemoveWidgets();
    void UpdateWidgets();
    static void UpdatePanel(ItemSlotManager& panel);
    void UpdateAll() { UpdatePanel(*this); }
    void Reposition();
    void RegisterButtons();
    void ScrollToSlot(ItemSlot& slot);

    // The rows' components of one kind, in row order.
    template <class T> std::vector<T*> Rows() const
    {
        std::vector<T*> rows;
        for (const Ref<GameObject>& slot : slots)
            if (GameObject* o = slot.Get())
                if (T* row = o->GetComponent<T>())
                    rows.push_back(row);
        return rows;
    }

    void RemapReferences(const ObjectMap& map) override;

private:
    void springTo(float y);
    std::shared_ptr<Template> rowTemplate;
};

} // namespace qg
