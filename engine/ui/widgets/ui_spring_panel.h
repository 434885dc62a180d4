#pragma once

#include "engine/core/maths.h"
#include "engine/scene/component.h"

#include <functional>

namespace qg
{

// Moves a panel (or any object) to a local position, closing a share of the
// distance each frame that grows with strength, on real time. A panel's clip
// window stays where it is while its content moves. Ends when closer than
// 0.01 units: then it stands exactly at the target, switches itself off and
// calls onFinished.
class UiSpringPanel : public Component
{
public:
    QG_COMPONENT(UiSpringPanel)

    Vec3 target{0.0f};
    float strength = 10.0f;
    std::function<void()> onFinished;

    void Update() override;
    // Starts (or redirects) the spring of an object.
    static UiSpringPanel* Begin(GameObject& object, const Vec3& position, float strength);
    // Moves an object's panel, or the object itself, by a local offset.
    static void MoveBy(GameObject& object, const Vec3& offset);

    static constexpr float DONE_DISTANCE = 0.01f;
};

} // namespace qg
