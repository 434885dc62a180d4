/*
 * Builds the descriptions of the built-in shaders on first use and answers lookups by name from
 * that one table. Find, All and Register go through registry(), so whichever runs first fills it.
 * Callers receive raw pointers into the table, and the container and the way Register replaces
 * entries are chosen so that these stay valid.
 */
#include "engine/render/gpu/shader.h"

#include <deque>

namespace qg
{

namespace
{

ShaderProperty color(const char* name, Vec4 value)
{
    return {name, ShaderPropertyType::Color, value, ""};
}
// A float travels in the x component of the default value; the rest stay 0.
ShaderProperty number(const char* name, float value)
{
    return {name, ShaderPropertyType::Float, Vec4(value, 0, 0, 0), ""};
}
ShaderProperty texture(const char* name, const char* fallback = "white")
{
    return {name, ShaderPropertyType::Texture, Vec4(0.0f), fallback};
}

const Vec4 White(1.0f);
const Vec4 Black(0, 0, 0, 1);
const Vec4 Grey(0.5f, 0.5f, 0.5f, 1.0f);

// Sets only name, properties and queue. The remaining state keeps the defaults of Shader: opaque,
// back faces culled, depth written, lit. Each block below changes just what differs.
Shader make(const char* name, std::vector<ShaderProperty> properties, int queue = RenderQueue::Geometry)
{
    Shader s;
    s.name = name;
    s.properties = std::move(properties);
    s.queue = queue;
    return s;
}

// The shaders the game uses, by the names its data and code give them.
std::deque<Shader> builtIn()
{
    std::deque<Shader> all;

    Shader vertexLit =
        make("VertexLit", {color("_Color", White), color("_SpecColor", Grey), color("_Emission", Black),
                           number("_Shininess", 0.2f), texture("_MainTex")});
    vertexLit.tintsByVertexColor = true;
    all.push_back(std::move(vertexLit));
    all.push_back(make("Diffuse", {color("_Color", White), texture("_MainTex")}));

    Shader outlined = make("Outlined/Silhouetted Diffuse",
                           {color("_Color", White), color("_SpecColor", Grey), color("_Emission", Black),
                            color("_OutlineColor", Black), number("_Outline", 0.03f), texture("_MainTex")});
    outlined.outlinePass = true;
    all.push_back(outlined);

    Shader foliage =
        make("Custom/Foliage", {color("_Color", White), texture("_MainTex"), number("_Cutoff", 0.5f)},
             RenderQueue::AlphaTest);
    foliage.cull = CullMode::Off;
    all.push_back(foliage);
    // Copied after the cull mode is set, so the variant inherits it along with the queue and
    // properties. A state change made to the first shader below the copy would not reach the
    // second.
    Shader trees = foliage;
    trees.name = "Custom/FoliageTrees";
    all.push_back(trees);

    Shader tint =
        make("Custom/SimpleTint", {color("_Color", White), texture("_MainTex"), number("_Cutoff", 0.5f)},
             RenderQueue::AlphaTest);
    // Differs from the foliage above in being unlit; the alpha-tested queue, the cutoff of 0.5 and
    // the drawing of both faces are the same.
    tint.lit = false;
    tint.cull = CullMode::Off;
    all.push_back(tint);
    Shader alpha = tint;
    alpha.name = "Custom/AlphaShader";
    all.push_back(alpha);

    all.push_back(make("Custom/TextureBlend", {color("_Color", White), texture("_MainTex"),
                                               texture("_BlendTex"), number("_Blend", 0.0f)}));

    // Terrain ground: layers from the texture channels, blended by their
    // alpha; the AO kinds darken by "_AOBake" at the vertex colour's red and
    // green.
    for (const char* name : {"Terrain/GroundShader2Pass", "Terrain/GroundShader3Pass",
                             "Terrain/GroundShaderAO", "Terrain/GroundShaderAO3Pass"})
        all.push_back(make(name, {color("_Color", White), texture("_MainTex"), texture("_AOBake")}));

    Shader water = make("Custom/Water", {color("_Color", Vec4(1, 1, 1, 0.8f)), texture("_MainTex")},
                        RenderQueue::Transparent);
    water.blend = BlendMode::Alpha;
    // Blended surfaces leave depth alone so that they don't hide other transparent things drawn
    // after them. Unlike the particles below, water stays lit and culls its back faces.
    water.zWrite = false;
    all.push_back(water);

    Shader unlit = make("Unlit/Texture", {color("_Color", White), texture("_MainTex")});
    unlit.lit = false;
    all.push_back(unlit);
    Shader unlitColor = unlit;
    unlitColor.name = "Unlit/Color";
    all.push_back(unlitColor);

    // The two particle shaders differ in name and blend mode only. Their colour property is
    // "_TintColor", so setting "_Color" does not reach them.
    for (auto [name, blend] : {std::pair{"Particles/Alpha Blended", BlendMode::Alpha},
                               std::pair{"Particles/Additive", BlendMode::Additive}})
    {
        Shader p = make(name, {color("_TintColor", White), texture("_MainTex")}, RenderQueue::Transparent);
        p.blend = blend;
        p.zWrite = false;
        p.lit = false;
        p.cull = CullMode::Off;
        all.push_back(p);
    }

    // Screen-space passes: sprites and text quads, the vignette.
    Shader sprite = make("UI/Default", {color("_Color", White), texture("_MainTex")}, RenderQueue::Overlay);
    sprite.blend = BlendMode::Alpha;
    sprite.zWrite = false;
    sprite.lit = false;
    sprite.cull = CullMode::Off;
    all.push_back(sprite);
    Shader vignette = sprite;
    vignette.name = "Hidden/Vignette";
    // Replaces the sprite's whole property list, so the vignette has no "_MainTex", but it keeps
    // the overlay queue, alpha blending and unlit state. The two 0.45 defaults equal those of
    // VignetteEffect.
    vignette.properties = {color("_Color", Black), number("_Intensity", 0.45f), number("_Smoothness", 0.45f)};
    all.push_back(vignette);
    return all;
}

// A deque because push_back leaves existing elements where they are; with a vector, growth would
// invalidate the pointers handed out by Find and All.
std::deque<Shader>& registry()
{
    static std::deque<Shader> shaders = builtIn();
    return shaders;
}

} // namespace

// Exact match, null when absent. The pointer leads into the properties vector, so it must not be
// kept across a change to that vector or a Register of the same shader name.
const ShaderProperty* Shader::FindProperty(std::string_view property) const
{
    for (const auto& p : properties)
        if (p.name == property)
            return &p;
    return nullptr;
}

// A linear scan with exact, case-sensitive comparison.
const Shader* Shader::Find(std::string_view name)
{
    for (const Shader& s : registry())
        if (s.name == name)
            return &s;
    return nullptr;
}

// Lists the built-in shaders in the order builtIn() adds them, then those registered later. The
// vector is a snapshot: a shader added afterwards is not in it.
std::vector<const Shader*> Shader::All()
{
    std::vector<const Shader*> out;
    for (const Shader& s : registry())
        out.push_back(&s);
    return out;
}

void Shader::Register(Shader shader)
{
    for (Shader& s : registry())
        if (s.name == shader.name)
        {
            // Assigned in place, so the entry keeps its address and position, and pointers from an
            // earlier Find see the new description.
            s = std::move(shader);
            return;
        }
    registry().push_back(std::move(shader));
}

} // namespace qg
