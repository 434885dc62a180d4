/*
 * Finds the draggable panel above the list, then springs it so that the nearest entry comes to the
 * centre. findPanel runs its search once and hooks Recenter to the end of drags on the panel and
 * its scroll bars. Recenter picks the entry by world distance and works out the panel's move in
 * the space of the panel's parent.
 */
#include "ui/controls/ui_advanced_center_on_child.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/widgets/ui_draggable_panel.h"
#include "engine/ui/base/ui_panel.h"
#include "engine/ui/widgets/ui_scroll_bar.h"
#include "engine/ui/widgets/ui_spring_panel.h"

namespace qg
{

bool UIAdvancedCenterOnChild::findPanel()
{
    // A failed search is remembered too, so the warning is not repeated on later calls.
    if (looked)
        return mDrag.Get() != nullptr;
    looked = true;
    mDrag.Reset(GetGameObject()->GetComponentInParent<UiDraggablePanel>());
    if (!mDrag)
    {
        LogWarning(std::string(TypeName()) + " requires " + GetGameObject()->Name() +
                   " to have a draggable panel on a parent object in order to work");
        SetEnabled(false);
        return false;
    }
    // The panel and bars keep these callbacks, so they hold a Ref and test it on each call instead
    // of relying on a plain pointer to this component.
    auto recentre = [self = Ref<UIAdvancedCenterOnChild>(this)]
    {
        if (UIAdvancedCenterOnChild* c = self.Get(); c && c->Enabled())
            c->Recenter();
    };
    mDrag->onDragFinished = recentre;
    if (UiScrollBar* bar = mDrag->horizontalScrollBar.Get())
        bar->onDragFinished = recentre;
    if (UiScrollBar* bar = mDrag->verticalScrollBar.Get())
        bar->onDragFinished = recentre;
    return true;
}

void UIAdvancedCenterOnChild::Recenter()
{
    if (!findPanel())
        return;
    UiDraggablePanel& drag = *mDrag;
    UiPanel* panel = drag.Panel();
    Transform& panelTransform = *drag.GetTransform();
    Vec3 centre = panelTransform.Position();
    if (panel)
    {
        Vec4 clip = panel->clipRange;
        centre = panelTransform.TransformPoint(Vec3(clip.x, clip.y, 0.0f));
    }
    // Moving the centre against the leftover momentum favours the entry that was drifting towards
    // it. With momentumAmount 10 the shift equals the momentum, which is then cleared so it does
    // not work against the spring.
    centre -= drag.currentMomentum * (drag.momentumAmount * 0.1f);
    drag.currentMomentum = Vec3(0.0f);

    Transform& list = *GetTransform();
    int count = int(list.ChildCount());
    GameObject* nearest = nullptr;
    float best = 0.0f;
    // With 5 children and a childOffset of 1, entries 1 to 3 are candidates; with 2 children there
    // are none and nothing moves.
    for (int i = childOffset; i < count - childOffset; ++i)
    {
        GameObject* child = list.GetChild(size_t(i))->GetGameObject();
        Vec3 d = child->GetTransform().Position() - centre;
        float distance = glm::dot(d, d);
        // Squared distances are enough for comparing, and on a tie the earlier entry stays chosen.
        if (!nearest || distance < best)
        {
            nearest = child;
            best = distance;
        }
    }
    mCenteredObject.Reset(nearest);
    if (!nearest)
        return;
    Transform* parent = panelTransform.Parent();
    // Both points go into the parent's space because the spring target is a local position. A
    // child at 120 with the centre at 100 moves the panel by -20.
    Vec3 childLocal = parent ? parent->InverseTransformPoint(nearest->GetTransform().Position())
                             : nearest->GetTransform().Position();
    Vec3 centreLocal = parent ? parent->InverseTransformPoint(centre) : centre;
    Vec3 offset = childLocal - centreLocal;
    // Only along the axes the panel moves on.
    for (int axis = 0; axis < 3; ++axis)
        if (drag.scale[axis] == 0.0f)
            offset[axis] = 0.0f;
    UiSpringPanel* spring =
        UiSpringPanel::Begin(*drag.GetGameObject(), panelTransform.LocalPosition() - offset, SPRING_STRENGTH);
    spring->onFinished = onFinished;
}

void UIAdvancedCenterOnChild::RemapReferences(const ObjectMap& map)
{
    map.Remap(mDrag);
    map.Remap(mCenteredObject);
    // Clearing the flag makes the next Recenter search again and hook the callbacks for this
    // object.
    looked = false;
}

} // namespace qg
