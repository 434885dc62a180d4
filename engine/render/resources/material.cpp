/*
 * Stores a material's own values and texture slots in two small lists searched by property name,
 * on top of a shader that supplies defaults. Reads go through findValue and findTexture and add
 * nothing; writes go through value and textureSlot, which add the missing entry and raise the
 * version. Colours and floats are kept as vectors, so their accessors are thin layers over the
 * same entries.
 */
#include "engine/render/resources/material.h"

#include "engine/core/log.h"
#include "engine/render/gpu/texture.h"

namespace qg
{

std::shared_ptr<Material> Material::Create(std::string_view shaderName)
{
    const Shader* shader = Shader::Find(shaderName);
    if (!shader)
    {
        LogWarning("Shader not found: " + std::string(shaderName) + ", using VertexLit");
        shader = Shader::Find("VertexLit");
    }
    auto material = std::make_shared<Material>(shader);
    // The material keeps the name that was asked for, even when the fallback shader is in use.
    material->SetName(std::string(shaderName));
    return material;
}

Material::Material(const Shader* s) : shader(s ? s : Shader::Find("VertexLit")) {}

bool Material::SetShader(std::string_view shaderName)
{
    const Shader* s = Shader::Find(shaderName);
    if (!s)
    {
        LogWarning("Shader not found: " + std::string(shaderName));
        return false;
    }
    // Values are stored by name and not by shader, so they stay in place and apply again wherever
    // the new shader has a property of that name.
    shader = s;
    ++version;
    return true;
}

const Material::Value* Material::findValue(std::string_view property) const
{
    for (const Value& v : values)
        if (v.name == property)
            return &v;
    return nullptr;
}

// Finds the entry to write, adding it if needed with the shader's default, or zero for a property
// the shader lacks. The reference points into the vector, so it must be used before another
// property is added.
Material::Value& Material::value(std::string_view property)
{
    // The version rises before the write and without comparing, so setting an equal value counts
    // as a change too.
    ++version; // only setters ask for a value to write
    for (Value& v : values)
        if (v.name == property)
            return v;
    const ShaderProperty* p = shader->FindProperty(property);
    values.push_back({std::string(property), p ? p->defaultValue : Vec4(0.0f)});
    return values.back();
}

// Looks in the material first, then in the shader's defaults, then falls back to zero.
Vec4 Material::GetVector(std::string_view property) const
{
    if (const Value* v = findValue(property))
        return v->value;
    if (const ShaderProperty* p = shader->FindProperty(property))
        return p->defaultValue;
    return Vec4(0.0f);
}

void Material::SetVector(std::string_view property, const Vec4& v)
{
    value(property).value = v;
}

Color Material::GetColor(std::string_view property) const
{
    return Color(GetVector(property));
}

void Material::SetColor(std::string_view property, const Color& c)
{
    SetVector(property, c.ToVec4());
}

float Material::GetFloat(std::string_view property) const
{
    return GetVector(property).x;
}

void Material::SetFloat(std::string_view property, float f)
{
    // A float lives in x and the rest is cleared: 2.5 is stored as (2.5, 0, 0, 0), replacing all
    // four parts of an earlier vector.
    value(property).value = Vec4(f, 0, 0, 0);
}

const Material::TextureSlot* Material::findTexture(std::string_view property) const
{
    for (const TextureSlot& t : textures)
        if (t.name == property)
            return &t;
    return nullptr;
}

Material::TextureSlot& Material::textureSlot(std::string_view property)
{
    ++version; // only setters ask for a slot to write
    for (TextureSlot& t : textures)
        if (t.name == property)
            return t;
    // A new slot has no texture, offset 0 and scale 1, so offset or scale may be set before the
    // texture is.
    textures.push_back({std::string(property), nullptr});
    return textures.back();
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const
{
    const TextureSlot* t = findTexture(property);
    return t ? t->texture : nullptr;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture)
{
    textureSlot(property).texture = std::move(texture);
}

Vec2 Material::GetTextureOffset(std::string_view property) const
{
    const TextureSlot* t = findTexture(property);
    return t ? t->offset : Vec2(0.0f);
}

void Material::SetTextureOffset(std::string_view property, const Vec2& offset)
{
    textureSlot(property).offset = offset;
}

Vec2 Material::GetTextureScale(std::string_view property) const
{
    const TextureSlot* t = findTexture(property);
    // Without a slot the scale is 1, the same as a fresh slot has, so reading it does not depend
    // on whether the slot exists.
    return t ? t->scale : Vec2(1.0f);
}

void Material::SetTextureScale(std::string_view property, const Vec2& scale)
{
    textureSlot(property).scale = scale;
}

} // namespace qg
