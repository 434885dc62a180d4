/*
 * Makes an object follow a target's rotation or position in LateUpdate, after the frame's Update
 * calls, with offsets that may be measured once at the start.
 */
#include "ui/controls/copy_rotation.h"

#include "engine/scene/game_object.h"

namespace qg
{

void CopyRotation::Start()
{
    if (keepOffset)
        offset = GetTransform()->EulerAnglesWorld();
}

void CopyRotation::LateUpdate()
{
    if (GameObject* t = target.Get())
        GetTransform()->SetEulerAnglesWorld(t->GetTransform().EulerAnglesWorld() - offset);
}

void CopyTransform::OnEnable()
{
    if (!keepRotationOffset)
        return;
    // The quaternion is the arc between two directions and needs unit vectors, hence the
    // normalizing.
    if (GameObject* t = target.Get())
        rotationOffset =
            Quat(glm::normalize(GetTransform()->Forward()), glm::normalize(t->GetTransform().Forward()));
}

void CopyTransform::Start()
{
    if (keepOffset)
        if (GameObject* t = target.Get())
            offset = GetTransform()->Position() - t->GetTransform().Position();
}

void CopyTransform::LateUpdate()
{
    GameObject* t = target.Get();
    if (!t)
        return;
    Transform& self = *GetTransform();
    Vec3 to = t->GetTransform().Position() + offset;
    Vec3 p = self.Position();
    // Axes that are not copied keep their own value: with only copyX, a goal of (5, 5, 6) and an
    // own position of (0, 2, 3) give (5, 2, 3).
    self.SetPosition({copyX ? to.x : p.x, copyY ? to.y : p.y, copyZ ? to.z : p.z});
    // On an axis that is not copied this offset adds up frame by frame, as it always has.
    self.SetLocalPosition(self.LocalPosition() + Vec3(offsetX, offsetY, offsetZ));
    if (copyRotation)
        self.SetRotation(t->GetTransform().Rotation() * rotationOffset);
}

} // namespace qg
