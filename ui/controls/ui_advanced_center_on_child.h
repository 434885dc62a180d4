#pragma once

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/object_map.h"

#include <functional>

namespace qg
{

class GameObject;
class UiDraggablePanel;

// Snaps a scrolled list to the entry nearest its panel's centre whenever a
// drag of the panel or of its scroll bars ends. childOffset entries at each
// end are never snapped to.
class UIAdvancedCenterOnChild : public Component
{
public:
    QG_COMPONENT(UIAdvancedCenterOnChild)

    static constexpr float SPRING_STRENGTH = 8.0f;

    std::function<void()> onFinished;
    int childOffset = 0;

    GameObject* centeredObject() const { return mCenteredObject.Get(); }

    void OnEnable() override { Recenter(); }
    void Recenter();

    void RemapReferences(const ObjectMap& map) override;

private:
    bool findPanel();

    Ref<UiDraggablePanel> mDrag;
    Ref<GameObject> mCenteredObject;
    bool looked = false;
};

} // namespace qg
