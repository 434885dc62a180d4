#pragma once

#include "engine/core/maths.h"
#include "engine/scene/component.h"

#include <memory>
#include <vector>

namespace qg
{

class Texture;
class World;

// The top of an interface. Its children are laid out in units of a screen
// manualHeight units tall, whatever the real height: the root's scale is
// 2 / manualHeight, so the screen spans two world units from bottom to top
// around the root's position (the view of the input camera). One screen
// pixel is PixelAdjustment() units.
//
// After every LateUpdate of a frame (before physics dispatch and drawing)
// the roots of the world place their anchors and hand their widgets to the
// screen overlay, back to front by depth.
class UiRoot : public Component
{
public:
    QG_COMPONENT(UiRoot)

    int manualHeight = 320;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // manualHeight / screen height, in floating point.
    float PixelAdjustment() const;
    // Screen pixels (origin bottom-left) and world points of this interface.
    Vec2 WorldToScreen(const Vec3& world) const;
    Vec3 ScreenToWorld(const Vec2& screen, float z = 0.0f) const;

    // The screen the interface is laid out on: the renderer's, 1280 x 720 before one exists.
    static Vec2 ScreenSize();
    static const std::vector<UiRoot*>& Roots() { return roots(); }
    // The root above a transform, or null.
    static UiRoot* Find(const Transform* t);

    // Anchors, then the widgets of every enabled root of the world, once per frame.
    static void DrawAll(World& world);
    // The textures the enabled widgets of the world's enabled roots show.
    static std::vector<std::shared_ptr<Texture>> Textures(World& world);
    static constexpr int BASE_ORDER = 1000;

    // Sets the scale from manualHeight (also each frame).
    void ApplyScale();

private:
    static std::vector<UiRoot*>& roots();
};

} // namespace qg
