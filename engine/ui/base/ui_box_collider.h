#pragma once

#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace qg
{

// The area of an interface object that takes pointer hits, a box in the
// object's local space (so a widget's collider of size 1 covers the widget).
class UiBoxCollider : public Component
{
public:
    QG_COMPONENT(UiBoxCollider)

    Vec3 center{0.0f};
    Vec3 size{1.0f, 1.0f, 0.0f};

    // Whether the screen-facing line through a world point crosses the box.
    bool Contains(const Vec3& worldPoint) const;
    // The world z of the box's centre: its depth among hits.
    float Depth() const;
    // Covers the widget on the same object.
    void FitToWidget();

    // A collider that covers the object's widget, added when there is none.
    static UiBoxCollider* AddToWidget(GameObject& object);
};

} // namespace qg
