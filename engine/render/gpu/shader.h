#pragma once

#include "engine/core/maths.h"

#include <string>
#include <string_view>
#include <vector>

namespace qg
{

enum class ShaderPropertyType
{
    Color,
    Float,
    Vector,
    Texture
};

struct ShaderProperty
{
    std::string name; // also the uniform's name in the GLSL file
    ShaderPropertyType type;
    Vec4 defaultValue{0.0f};              // colour, float (x) or vector
    std::string defaultTexture = "white"; // "white" or "black" for textures
};

enum class BlendMode
{
    Opaque,
    Alpha,    // source alpha over
    Additive, // source alpha added
    Multiply
};

enum class CullMode
{
    Back,
    Front,
    Off
};

// Draw order: opaque geometry first, then alpha-tested, then transparent.
namespace RenderQueue
{
constexpr int Background = 1000;
constexpr int Geometry = 2000;
constexpr int AlphaTest = 2450;
constexpr int Transparent = 3000;
constexpr int Overlay = 4000;
} // namespace RenderQueue

// A material drawn with the shader named from that may be switched to the
// one named to (a cheaper one at a lower quality).
struct ShaderSwitch
{
    std::string from, to;
};

// A shader known by name ("VertexLit", "Custom/Foliage", "Terrain/GroundShaderAO").
// Its GLSL program is the file data/shaders/<name>.glsl; the description here
// tells materials which properties it has and backends how to draw it.
class Shader
{
public:
    std::string name;
    std::vector<ShaderProperty> properties;
    int queue = RenderQueue::Geometry;
    BlendMode blend = BlendMode::Opaque;
    CullMode cull = CullMode::Back;
    bool zWrite = true;
    bool lit = true;                 // takes ambient, directional and point lights
    bool outlinePass = false;        // draws "_OutlineColor" around the model first
    bool tintsByVertexColor = false; // multiplies "_Color" by each vertex's colour

    const std::string& Name() const { return name; }
    bool HasProperty(std::string_view property) const { return FindProperty(property) != nullptr; }
    const ShaderProperty* FindProperty(std::string_view property) const;
    // data/shaders/<name>.glsl as a resource path.
    std::string SourcePath() const { return name; }

    // Every shader of the game; null for an unknown name.
    static const Shader* Find(std::string_view name);
    static std::vector<const Shader*> All();
    // Adds or replaces a shader description (for tools and tests).
    static void Register(Shader shader);
};

} // namespace qg
