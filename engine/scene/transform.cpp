/*
 * Maintains the tree of transforms and converts between local and world space. The local position,
 * rotation and scale are the source, and the world pose is a cache that invalidate marks stale
 * down the subtree and recompute derives again from the parent. World-space setters convert their
 * value into the parent's space and store it as local. SetParent relinks the tree, refreshes depth
 * and activity, and only then lets the owner run its hooks.
 */
#include "engine/scene/transform.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace qg
{

void Transform::detach()
{
    if (!parent)
        return;
    auto& siblings = parent->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent = nullptr;
    refreshHierarchy();
    touch();
}

void Transform::refreshHierarchy()
{
    // Both values derive from the parent's, so a node must be updated before its children.
    depth = parent ? parent->depth + 1 : 0;
    owner->activeInHierarchy = owner->activeSelf && (!parent || parent->owner->activeInHierarchy);
    for (Transform* c : children)
        c->refreshHierarchy();
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays)
{
    if (newParent == parent)
        return;
    // IsChildOf also answers true for the transform itself, so this rejects parenting to itself
    // too.
    if (newParent && newParent->IsChildOf(this))
        return; // would make a cycle
    if (newParent && newParent->owner->destroyPending)
    {
        // Its memory goes at the end of the frame; a child would keep a
        // dangling parent.
        LogWarning("Cannot parent " + owner->Name() + " to the destroyed object " + newParent->owner->Name());
        return;
    }
    // The activity and world pose have to be read before detach, which changes both the parent and
    // the cached activity.
    bool wasActive = owner->ActiveInHierarchy();
    Vec3 pos = Position();
    Quat rot = Rotation();
    Vec3 scale = LossyScale();
    detach();
    parent = newParent;
    if (parent)
        parent->children.push_back(this);
    refreshHierarchy();
    touch();
    if (worldPositionStays)
    {
        SetPosition(pos);
        SetRotation(rot);
        Vec3 parentScale = parent ? parent->LossyScale() : Vec3(1.0f);
        // Divides the parent's scale out of the wanted world scale: 6 under a parent of 2 gives a
        // local 3. On an axis where the parent's scale is zero, the world value is stored
        // undivided.
        SetLocalScale(Vec3(parentScale.x != 0 ? scale.x / parentScale.x : scale.x,
                           parentScale.y != 0 ? scale.y / parentScale.y : scale.y,
                           parentScale.z != 0 ? scale.z / parentScale.z : scale.z));
    }
    // Comes last because hooks may run from here, and they should see the finished links and pose.
    owner->hierarchyActivityChanged(wasActive);
}

bool Transform::IsChildOf(const Transform* other) const
{
    if (!other || other->depth > depth)
        return false;
    const Transform* t = this;
    // The depth difference says exactly how far to climb: from depth 5 to a candidate at depth 2
    // takes three steps and one comparison. This relies on refreshHierarchy keeping depth current.
    for (int up = depth - other->depth; up > 0; --up)
        t = t->parent;
    return t == other;
}

Transform* Transform::Root()
{
    Transform* t = this;
    while (t->parent)
        t = t->parent;
    return t;
}

// Follows a path such as "Arm/Hand" one level of direct children at a time. The first sibling with
// a matching name is taken without going back, so a second "Arm" that does hold a "Hand" is not
// tried. An empty path gives null, not this transform.
Transform* Transform::Find(std::string_view path) const
{
    const Transform* current = this;
    while (!path.empty() && current)
    {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : current->children)
            if (c->owner->Name() == name)
            {
                next = c;
                break;
            }
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current == this ? nullptr : current);
}

// Searches depth first, so a match deep under an earlier child is returned before a later direct
// child of the same name.
Transform* Transform::FindDeep(std::string_view name) const
{
    for (Transform* c : children)
    {
        if (c->owner->Name() == name)
            return c;
        if (Transform* found = c->FindDeep(name))
            return found;
    }
    return nullptr;
}

int Transform::SiblingIndex() const
{
    if (!parent)
        return 0;
    auto it = std::find(parent->children.begin(), parent->children.end(), this);
    return int(it - parent->children.begin());
}

void Transform::invalidate()
{
    // A stale pose has stale poses below it, whose listeners were told.
    if (cached.dirty)
        return;
    cached.dirty = true;
    // The loop walks the live list, so a listener must not add or remove listeners on this
    // transform from its callback.
    for (TransformListener* l : listeners)
        l->OnTransformChanged();
    for (Transform* c : children)
        c->invalidate();
}

void Transform::recompute() const
{
    // Applied from right to left: scale, then rotation, then translation. With scale 2 and
    // position (5, 0, 0), the local point (1, 0, 0) ends at (7, 0, 0) when unrotated.
    Mat4 local = glm::translate(Mat4(1.0f), localPosition) * glm::mat4_cast(localRotation) *
                 glm::scale(Mat4(1.0f), localScale);
    if (parent)
    {
        const WorldPose& up = parent->world();
        cached.matrix = up.matrix * local;
        cached.rotation = up.rotation * localRotation;
        // Multiplied per axis without regard to rotation, so under a rotated, unevenly scaled
        // parent this only approximates the scaling held in the matrix.
        cached.scale = up.scale * localScale;
    }
    else
    {
        cached.matrix = local;
        cached.rotation = localRotation;
        cached.scale = localScale;
    }
    cached.dirty = false;
    // The inverse is left for WorldToLocal to compute on demand, so poses that never need it do
    // not pay for it.
    cached.inverseDirty = true;
}

Mat4 Transform::WorldToLocal() const
{
    const WorldPose& pose = world();
    if (pose.inverseDirty)
    {
        cached.inverse = glm::inverse(pose.matrix);
        cached.inverseDirty = false;
    }
    return cached.inverse;
}

void Transform::AddListener(TransformListener* listener)
{
    listeners.push_back(listener);
}

void Transform::RemoveListener(TransformListener* listener)
{
    // Removes every entry of this listener, even if it was added twice, and does nothing if it is
    // absent.
    listeners.erase(std::remove(listeners.begin(), listeners.end(), listener), listeners.end());
}

void Transform::SetPosition(const Vec3& p)
{
    SetLocalPosition(parent ? parent->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(const Quat& r)
{
    // Solves parent rotation * local = r for the local part. Normalizing keeps rounding errors
    // from building up in the stored quaternion.
    SetLocalRotation(parent ? glm::normalize(glm::inverse(parent->Rotation()) * r) : r);
}

Vec3 Transform::TransformPoint(const Vec3& p) const
{
    // The w of 1 makes the matrix's translation count. TransformDirection uses the rotation alone,
    // so position and scale leave directions unchanged.
    return Vec3(LocalToWorld() * Vec4(p, 1.0f));
}

Vec3 Transform::InverseTransformPoint(const Vec3& p) const
{
    return Vec3(WorldToLocal() * Vec4(p, 1.0f));
}

Vec3 Transform::TransformDirection(const Vec3& d) const
{
    return Rotation() * d;
}

Vec3 Transform::InverseTransformDirection(const Vec3& d) const
{
    return glm::inverse(Rotation()) * d;
}

void Transform::Rotate(const Vec3& eulerDegrees)
{
    // Multiplying on the right turns the object about its own current axes rather than the
    // parent's.
    SetLocalRotation(glm::normalize(localRotation * EulerRotation(eulerDegrees)));
}

void Transform::LookAt(const Vec3& worldTarget, const Vec3& up)
{
    SetRotation(LookRotation(worldTarget - Position(), up));
}

} // namespace qg
