#include "engine/ui/widgets/ui_drag_panel_contents.h"

#include "engine/scene/game_object.h"
#include "engine/ui/widgets/ui_draggable_panel.h"

namespace qg
{

void UiDragPanelContents::Awake()
{
    panel();
}

UiDraggablePanel* UiDragPanelContents::panel()
{
    if (!draggablePanel)
        draggablePanel.Reset(GetGameObject()->GetComponentInParent<UiDraggablePanel>());
    return draggablePanel.Get();
}

void UiDragPanelContents::OnPress(bool pressed)
{
    if (UiDraggablePanel* p = panel())
        p->Press(pressed);
}

void UiDragPanelContents::OnDrag(const Vec2& delta)
{
    if (UiDraggablePanel* p = panel())
        p->Drag(delta);
}

void UiDragPanelContents::RemapReferences(const ObjectMap& map)
{
    map.Remap(draggablePanel);
}

} // namespace qg
