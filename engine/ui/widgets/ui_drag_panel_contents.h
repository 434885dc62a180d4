#pragma once

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/object_map.h"
#include "engine/ui/base/ui_event_receiver.h"

namespace qg
{

class UiDraggablePanel;

// On a row of a scroll view: presses and drags on the row move the view.
class UiDragPanelContents : public Component, public UiEventReceiver
{
public:
    QG_COMPONENT(UiDragPanelContents)

    Ref<UiDraggablePanel> draggablePanel; // the one above the row unless set

    void Awake() override;
    void OnPress(bool pressed) override;
    void OnDrag(const Vec2& delta) override;
    void RemapReferences(const ObjectMap& map) override;

private:
    UiDraggablePanel* panel();
};

} // namespace qg
