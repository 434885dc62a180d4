#pragma once

#include "engine/core/color.h"
#include "engine/core/maths.h"
#include "engine/render/gpu/shader.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qg
{

class Texture;

// A shader chosen by name with colour, float, vector and texture values.
// Renderers share one Material between many objects (the shared material);
// a copy gives one object its own values.
class Material
{
public:
    // An unknown shader name logs a warning and falls back to "VertexLit".
    static std::shared_ptr<Material> Create(std::string_view shaderName);
    explicit Material(const Shader* shader);
    Material(const Material& other) = default;
    Material& operator=(const Material& other) = default;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    const Shader& GetShader() const { return *shader; }
    // Switches to the named shader, keeping every value; an unknown name
    // logs a warning and changes nothing.
    bool SetShader(std::string_view shaderName);
    void SetShader(const Shader& value)
    {
        shader = &value;
        ++version;
    }

    // Whether the shader has the property.
    bool HasProperty(std::string_view property) const { return shader->HasProperty(property); }

    // Values not set on the material read as the shader's default, else
    // black, zero or no texture.
    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, const Color& value);
    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    Vec4 GetVector(std::string_view property) const;
    void SetVector(std::string_view property, const Vec4& value);
    std::shared_ptr<Texture> GetTexture(std::string_view property) const;
    void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);
    Vec2 GetTextureOffset(std::string_view property) const;
    void SetTextureOffset(std::string_view property, const Vec2& offset);
    Vec2 GetTextureScale(std::string_view property) const;
    void SetTextureScale(std::string_view property, const Vec2& scale);

    // "_Color", "_MainTex" and its offset.
    Color GetMainColor() const { return GetColor("_Color"); }
    void SetMainColor(const Color& c) { SetColor("_Color", c); }
    std::shared_ptr<Texture> MainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture("_MainTex", std::move(t)); }
    Vec2 MainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void SetMainTextureOffset(const Vec2& o) { SetTextureOffset("_MainTex", o); }

    // The shader's queue unless overridden (-1 means the shader's).
    int RenderQueueValue() const { return renderQueue >= 0 ? renderQueue : shader->queue; }
    void SetRenderQueue(int queue)
    {
        renderQueue = queue;
        ++version;
    }
    // Grows with every change of the shader, a value or a texture slot.
    uint64_t Version() const { return version; }

    struct Value
    {
        std::string name;
        Vec4 value;
    };
    struct TextureSlot
    {
        std::string name;
        std::shared_ptr<Texture> texture;
        Vec2 offset{0.0f};
        Vec2 scale{1.0f};
    };
    // What the material itself holds (backends walk these and the shader's
    // defaults).
    const std::vector<Value>& Values() const { return values; }
    const std::vector<TextureSlot>& Textures() const { return textures; }

private:
    const Value* findValue(std::string_view property) const;
    Value& value(std::string_view property);
    const TextureSlot* findTexture(std::string_view property) const;
    TextureSlot& textureSlot(std::string_view property);

    const Shader* shader;
    std::string name;
    std::vector<Value> values;
    std::vector<TextureSlot> textures;
    int renderQueue = -1;
    uint64_t version = 0;
};

} // namespace qg
