/*
 * Darkens an occlusion texture beneath scenery. InitAOMap takes the texture and whitens it,
 * BakeToMap then turns the bounds of each mesh into a disc, and FinishBaking uploads the result
 * and lets go of it. The held texture is the state these steps share: while it is null, BakeToMap
 * and DrawCircle return without painting. Pixels change through putDarker, so overlapping discs do
 * not add up.
 */
#include "world/scenery/ao_baker.h"

#include "core/context/scope.h"
#include "engine/assets/component_registry.h"
#include "engine/core/log.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/gpu/texture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "world/terrain/terrain_manager.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace qg
{

namespace
{

bool endsWith(std::string_view text, std::string_view tail)
{
    // The length test has to come first: with a shorter text the subtraction would wrap around and
    // substr would throw.
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// Nearest whole number, halves to the even one.
int roundEven(float value)
{
    return int(std::nearbyint(value));
}

// Brightness measure for putDarker; alpha plays no part.
float rgbSum(const Color& c)
{
    return c.r + c.g + c.b;
}

} // namespace

void AOBaker::RegisterComponent(ComponentRegistry& registry)
{
    registry.Register<AOBaker>("AOBaker")
        .Field("heightThreshold", &AOBaker::heightThreshold)
        .Field("darkColor", &AOBaker::darkColor)
        .Field("lightColor", &AOBaker::lightColor);
}

AOBaker* AOBaker::Instance(const Context& scope)
{
    if (Maybe<AOBaker> baker = scope.Find<AOBaker>())
        return baker.Get();
    LogWarning("Warning! No AOBaker in Scene but something tries to access it!");
    return nullptr;
}

void AOBaker::InitAOMap(std::shared_ptr<Texture> aomap)
{
    texture = std::move(aomap);
    if (!texture)
        return;
    texture->Fill(Color::White());
    texture->Apply();
}

void AOBaker::BakeToMap(const GameObject& go)
{
    if (!texture)
        return;
    const TerrainManager* terrain = ScopeOf(*this).Get<TerrainManager>();
    if (!terrain)
        return;
    // Whole pixels per world unit: a texture 1024 wide gives 4. One narrower than AO_WIDTH gives
    // 0, hence radius 0 and no disc.
    const int scale = texture->Width() / AO_WIDTH;
    for (const MeshRenderer* renderer : go.GetComponentsInChildren<MeshRenderer>())
    {
        const Bounds bounds = renderer->WorldBounds();
        const Vec3 centre = bounds.Center();
        const Vec3 size = bounds.Size();
        // Meshes hovering more than half a unit above the ground cast no
        // contact shadow; tree crowns do.
        if (terrain->HeightAt(centre) < bounds.min.y - 0.5f &&
            !endsWith(renderer->GetGameObject()->Name(), "Leaves"))
            continue;
        // With the default colours and threshold, a mesh 1.5 high gives t = 0.5: centre 0.625, rim
        // 0.9.
        const float t = std::clamp(size.y / heightThreshold, 0.0f, 1.0f);
        const Color centreColour = Color::Lerp(lightColor, darkColor, t);
        const Color rimColour = Color::Lerp(Color::White(), lightColor, t);
        const int cx = roundEven(centre.x * float(scale));
        const int cy = roundEven(centre.z * float(scale));
        const float extent = std::abs(bounds.max.x - bounds.min.x) + std::abs(bounds.max.z - bounds.min.z);
        // Width plus depth, times 0.3: a 2 by 2 mesh at scale 4 gives 4.8, so 5 pixels.
        const int radius = roundEven(extent * 0.6f * 0.5f * float(scale));
        DrawCircle(cx, cy, radius, centreColour, rimColour);
    }
}

void AOBaker::FinishBaking()
{
    if (texture)
        texture->Apply();
    texture.reset();
    if (GameObject* object = GetGameObject())
        Destroy(object);
}

void AOBaker::DrawCircle(int cx, int cy, int r, const Color& a, const Color& b)
{
    // A radius of 0 would divide by zero below.
    if (!texture || r <= 0)
        return;
    const float radius = float(r);
    for (int i = 0; i <= r; ++i)
    {
        // One quadrant is walked and mirrored. Rounding up admits pixels just beyond the rim (r =
        // 5, i = 1, j = 5 lies 5.1 away), which is why the blend is clamped.
        const int rows = int(std::ceil(std::sqrt(float(r * r - i * i))));
        for (int j = 0; j <= rows; ++j)
        {
            const float d = std::sqrt(float(i * i + j * j));
            const float f = d / radius;
            // Squaring keeps the middle dark: halfway out, the colour has moved a quarter of the
            // way to the rim's.
            const Color colour = Color::Lerp(a, b, std::clamp(f * f, 0.0f, 1.0f));
            putDarker(cx + i, cy + j, colour);
            putDarker(cx - i, cy + j, colour);
            putDarker(cx + i, cy - j, colour);
            putDarker(cx - i, cy - j, colour);
        }
    }
}

void AOBaker::putDarker(int x, int y, const Color& color)
{
    if (rgbSum(texture->GetPixel(x, y)) > rgbSum(color))
        texture->SetPixel(x, y, color);
}

} // namespace qg
