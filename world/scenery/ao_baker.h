#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

#include <memory>

namespace qg
{

class ComponentRegistry;
class Context;
class GameObject;
class Texture;

// Paints soft contact shadows of scenery into the ground's occlusion map
// while the level is built: one disc per mesh, darker and wider for taller
// and larger meshes. One baker lives in the level scene, handed out by the
// level context; it destroys itself when the baking is finished.
class AOBaker : public Component
{
public:
    QG_COMPONENT(AOBaker)
    static constexpr int AO_WIDTH = 256;
    static constexpr int AO_HEIGHT = 256;
    static constexpr bool ENABLED = true;

    // Registers "AOBaker" (heightThreshold, darkColor, lightColor).
    static void RegisterComponent(ComponentRegistry& registry);

    // The scope's baker; none (with a warning) without one.
    static AOBaker* Instance(const Context& scope);

    // Scenery this tall or taller gets the darkest disc.
    float heightThreshold = 3.0f;
    // Disc centre of the tallest and of the lowest scenery; lightColor is
    // also the rim of the tallest.
    Color darkColor{0.45f, 0.45f, 0.45f, 1.0f};
    Color lightColor{0.8f, 0.8f, 0.8f, 1.0f};

    // Takes the map and paints it white.
    void InitAOMap(std::shared_ptr<Texture> aomap);
    // Paints the discs of every mesh renderer of go and its children.
    void BakeToMap(const GameObject& go);
    // Uploads the map, lets go of it and destroys the baker's object.
    void FinishBaking();

    // The map being painted; none before InitAOMap and after finishing.
    const std::shared_ptr<Texture>& MapTexture() const { return texture; }

    // A disc of radius r around (cx, cy), colour a at the centre blending
    // to b at the rim; every pixel keeps the darker of its old and new colour.
    void DrawCircle(int cx, int cy, int r, const Color& a, const Color& b);

private:
    void putDarker(int x, int y, const Color& color);

    std::shared_ptr<Texture> texture;
};

} // namespace qg
