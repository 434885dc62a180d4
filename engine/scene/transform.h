#pragma once

#include "engine/core/maths.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace qg
{

class GameObject;

// Told when the world pose of a transform it listens to may have changed
// (its own local pose, its parent or any transform up the chain). Only the
// first change after the world pose was last read is told.
class TransformListener
{
public:
    virtual void OnTransformChanged() = 0;

protected:
    ~TransformListener() = default;
};

// Position, rotation and scale of an object relative to its parent. The
// world pose is kept and recomputed only when it is read after a change.
class Transform
{
public:
    explicit Transform(GameObject* owner) : owner(owner) {}

    GameObject* GetGameObject() const { return owner; }

    Transform* Parent() const { return parent; }
    const std::vector<Transform*>& Children() const { return children; }
    size_t ChildCount() const { return children.size(); }
    Transform* GetChild(size_t index) const { return index < children.size() ? children[index] : nullptr; }
    // Keeps the world pose when worldPositionStays, else the local one.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    bool IsChildOf(const Transform* other) const; // true for itself too
    Transform* Root();
    // Parents above this transform: 0 for a root.
    int Depth() const { return depth; }
    // Direct child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    // Any descendant by name, depth first.
    Transform* FindDeep(std::string_view name) const;
    int SiblingIndex() const;

    const Vec3& LocalPosition() const { return localPosition; }
    const Quat& LocalRotation() const { return localRotation; }
    const Vec3& LocalScale() const { return localScale; }
    void SetLocalPosition(const Vec3& p)
    {
        localPosition = p;
        touch();
    }
    void SetLocalRotation(const Quat& r)
    {
        localRotation = r;
        touch();
    }
    void SetLocalScale(const Vec3& s)
    {
        localScale = s;
        touch();
    }
    Vec3 LocalEulerAngles() const { return EulerAngles(localRotation); }
    void SetLocalEulerAngles(const Vec3& e) { SetLocalRotation(EulerRotation(e)); }

    Vec3 Position() const
    {
        return parent ? Vec3(parent->world().matrix * Vec4(localPosition, 1.0f)) : localPosition;
    }
    Quat Rotation() const { return world().rotation; }
    Vec3 LossyScale() const { return world().scale; }
    void SetPosition(const Vec3& p);
    void SetRotation(const Quat& r);
    Vec3 EulerAnglesWorld() const { return EulerAngles(Rotation()); }
    void SetEulerAnglesWorld(const Vec3& e) { SetRotation(EulerRotation(e)); }

    Vec3 Forward() const { return qg::Forward(Rotation()); }
    Vec3 Right() const { return qg::Right(Rotation()); }
    Vec3 Up() const { return qg::Up(Rotation()); }

    Mat4 LocalToWorld() const { return world().matrix; }
    Mat4 WorldToLocal() const;
    Vec3 TransformPoint(const Vec3& p) const;
    Vec3 InverseTransformPoint(const Vec3& p) const;
    Vec3 TransformDirection(const Vec3& d) const; // rotation only
    Vec3 InverseTransformDirection(const Vec3& d) const;

    void Translate(const Vec3& worldDelta) { SetPosition(Position() + worldDelta); }
    void Rotate(const Vec3& eulerDegrees); // in local space
    void LookAt(const Vec3& worldTarget, const Vec3& up = Vec3(0, 1, 0));

    // Every change of a local pose or parent takes the next stamp of one
    // counter shared by all transforms, so a cached world pose is still right
    // while nothing up the chain changed after the stamp it was taken at.
    static uint64_t LatestChangeStamp() { return stampCounter; }
    bool ChangedSince(uint64_t stamp) const
    {
        for (const Transform* t = this; t; t = t->parent)
            if (t->changeStamp > stamp)
                return true;
        return false;
    }

    // A listener stays until removed; add each once.
    void AddListener(TransformListener* listener);
    void RemoveListener(TransformListener* listener);

private:
    friend class GameObject;
    friend class World;
    struct WorldPose
    {
        Mat4 matrix{1.0f};
        Mat4 inverse{1.0f};
        Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        Vec3 scale{1.0f};
        bool dirty = true;
        bool inverseDirty = true;
    };
    void detach();
    // The parent changed: depths and active-in-hierarchy flags of the subtree follow.
    void refreshHierarchy();
    void touch()
    {
        changeStamp = ++stampCounter;
        invalidate();
    }
    // Marks this world pose and those below it stale, telling their listeners.
    void invalidate();
    const WorldPose& world() const
    {
        if (cached.dirty)
            recompute();
        return cached;
    }
    void recompute() const;
    inline static uint64_t stampCounter = 0;

    GameObject* owner;
    Transform* parent = nullptr;
    int depth = 0;
    std::vector<Transform*> children;
    Vec3 localPosition{0.0f};
    Quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 localScale{1.0f};
    uint64_t changeStamp = 0;
    mutable WorldPose cached;
    std::vector<TransformListener*> listeners;
};

} // namespace qg
