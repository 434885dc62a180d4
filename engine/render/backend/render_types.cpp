/*
 * Connects textures, materials, meshes and render components to the names and text values used in
 * files. RegisterRenderResources gives the store functions that build a resource from a file or
 * from its path alone; RegisterRenderComponents binds names to member fields or to setters that
 * parse text. Those setters return whether the text was accepted, and several of them load
 * resources through the store's single instance. The two renderer types share one set of
 * properties, and particle systems and trails share the helpers that give them a material.
 */
#include "engine/render/backend/render_types.h"

#include "engine/assets/component_registry.h"
#include "engine/assets/image.h"
#include "engine/assets/property_values.h"
#include "engine/assets/resource_store.h"
#include "engine/core/log.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/light.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/particle_system.h"
#include "engine/render/components/primitive_mesh.h"
#include "engine/render/components/skinned_mesh_renderer.h"
#include "engine/render/components/vignette_effect.h"
#include "engine/render/components/weapon_trail.h"
#include "engine/render/gpu/texture.h"
#include "engine/render/resources/material.h"

#include <pugixml.hpp>

namespace qg
{

namespace
{

// "Units/Skin" gives "Skin"; a path without a slash comes back whole.
std::string lastPart(const std::string& path)
{
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Hashes the name with 32-bit FNV-1a and takes one byte of the hash per channel, so a name gets
// the same colour in every run. A byte of 0 gives 0.35 and one of 255 gives 0.85, which keeps the
// colour off both black and full white. The cast to uint8_t matters where char is signed: without
// it, bytes above 127 would be sign-extended and change the hash.
Color colourOfName(const std::string& name)
{
    uint32_t h = 2166136261u;
    for (char c : name)
        h = (h ^ uint8_t(c)) * 16777619u;
    return Color(0.35f + 0.5f * float(h & 0xFF) / 255.0f, 0.35f + 0.5f * float((h >> 8) & 0xFF) / 255.0f,
                 0.35f + 0.5f * float((h >> 16) & 0xFF) / 255.0f);
}

// <Material shader="VertexLit"><Color name="_Color" value="1 0 0"/>
//   <Float name="_Blend" value="0.5"/><Texture name="_MainTex" path="Units/Skin" offset="0 0" scale="1 1"/>
// </Material>
std::shared_ptr<Material> loadMaterial(const std::filesystem::path& file, const std::string& path,
                                       ResourceStore& store)
{
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_file(file.c_str());
    pugi::xml_node root = doc.child("Material");
    // Malformed XML and a well-formed file with another root both end here; the message tells them
    // apart.
    if (!parsed || !root)
    {
        LogError("Cannot read material " + path + ": " +
                 (parsed ? "no Material element" : parsed.description()));
        return nullptr;
    }
    auto material = Material::Create(root.attribute("shader").as_string("VertexLit"));
    material->SetName(path);
    for (pugi::xml_node n : root.children())
    {
        std::string kind = n.name();
        std::string name = n.attribute("name").as_string();
        std::string value = n.attribute("value").as_string();
        // Each element is judged on its own: a nameless one, a value that does not parse or an
        // unknown kind costs a warning, and the loop goes on with the rest. So a Color with the
        // value "red green" is reported if ParseColour rejects it, while a Float after it still
        // takes effect.
        bool ok = !name.empty();
        if (kind == "Color")
        {
            auto c = ParseColour(value);
            if ((ok = ok && c))
                material->SetColor(name, *c);
        }
        else if (kind == "Float")
        {
            auto f = ParseFloat(value);
            if ((ok = ok && f))
                material->SetFloat(name, *f);
        }
        else if (kind == "Texture")
        {
            material->SetTexture(name, store.Load<Texture>(n.attribute("path").as_string()));
            // An absent offset reads as 0 0 and an absent scale as 1 1, so a Texture element needs
            // only its name and path.
            if (auto o = ParseVec2(n.attribute("offset").as_string("0 0")))
                material->SetTextureOffset(name, *o);
            if (auto s = ParseVec2(n.attribute("scale").as_string("1 1")))
                material->SetTextureScale(name, *s);
        }
        else
            ok = false;
        if (!ok)
            LogWarning("Material " + path + ": ignored <" + kind + " name=\"" + name + "\">");
    }
    return material;
}

// The material of a renderer as template properties make it: one per
// template, shared by every copy.
Material& materialOf(Renderer& r)
{
    // The first property that needs a material makes one, and later ones find it here. Order
    // therefore counts: "color" after "material" changes the loaded material, while "material"
    // after "color" puts another in place of the one that was coloured.
    if (!r.SharedMaterial())
        r.SetSharedMaterial(Material::Create("VertexLit"));
    return *r.SharedMaterial();
}

// A template because the two renderer types have builders of different types; T needs the mesh,
// material, shadow and static setters used below.
template <class T> void rendererProperties(ComponentRegistry::Builder<T> b)
{
    b.Property("primitive",
               [](T& r, std::string_view text)
               {
                   auto type = PrimitiveTypeFromName(text);
                   if (type)
                       r.SetMesh(PrimitiveMesh(*type));
                   return type.has_value();
               })
        .Property("mesh",
                  [](T& r, std::string_view text)
                  {
                      // Set before it is tested, so a null result replaces the mesh the renderer
                      // had. "material" below tests first and keeps the old one.
                      r.SetMesh(ResourceStore::Instance().Load<Mesh>(std::string(text)));
                      return r.GetMesh() != nullptr;
                  })
        .Property("material",
                  [](T& r, std::string_view text)
                  {
                      auto m = ResourceStore::Instance().Load<Material>(std::string(text));
                      if (m)
                          r.SetSharedMaterial(m);
                      return m != nullptr;
                  })
        .Property("shader", [](T& r, std::string_view text) { return materialOf(r).SetShader(text); })
        .Property("color",
                  [](T& r, std::string_view text)
                  {
                      auto c = ParseColour(text);
                      if (c)
                          materialOf(r).SetColor("_Color", *c);
                      return c.has_value();
                  })
        .Property("outlineColor",
                  [](T& r, std::string_view text)
                  {
                      auto c = ParseColour(text);
                      if (c)
                          materialOf(r).SetColor("_OutlineColor", *c);
                      return c.has_value();
                  })
        .Property("texture",
                  [](T& r, std::string_view text)
                  {
                      // Like "mesh", this passes the result on before testing it: a null texture
                      // reaches the material, and only the return value tells of the failure.
                      auto t = ResourceStore::Instance().Load<Texture>(std::string(text));
                      materialOf(r).SetMainTexture(t);
                      return t != nullptr;
                  })
        .Property("castShadows",
                  [](T& r, std::string_view text)
                  {
                      // Parsed into an optional first, so text that is no boolean leaves the flag
                      // as it was and returns false.
                      auto v = ParseBool(text);
                      if (v)
                          r.SetCastShadows(*v);
                      return v.has_value();
                  })
        .Property("receiveShadows",
                  [](T& r, std::string_view text)
                  {
                      auto v = ParseBool(text);
                      if (v)
                          r.SetReceiveShadows(*v);
                      return v.has_value();
                  })
        .Property("static",
                  [](T& r, std::string_view text)
                  {
                      auto v = ParseBool(text);
                      if (v)
                          r.SetStatic(*v);
                      return v.has_value();
                  });
}

template <class E>
bool parseEnum(std::string_view text, std::initializer_list<std::pair<const char*, E>> names, E& out)
{
    // Matches the whole text, case included: "Cone" is found, "cone" is not. Without a match out
    // is left alone, so the component keeps its earlier value.
    for (auto& [name, value] : names)
        if (text == name)
        {
            out = value;
            return true;
        }
    return false;
}

// Material settings a particle system or trail takes from a file.
template <class T> bool setDrawShader(T& owner, std::string_view text)
{
    // Tested before anything changes, so an unknown shader name leaves the owner's material in
    // place.
    if (!Shader::Find(text))
        return false;
    // A new material is made rather than the old one altered, and of the old one's settings only
    // the main texture is carried over. That lets "shader" and "texture" come in either order in a
    // file.
    auto m = Material::Create(text);
    if (owner.material)
        m->SetMainTexture(owner.material->MainTexture());
    owner.material = m;
    return true;
}
// An owner without a material of its own first gets a copy of what DrawMaterial returns, so the
// texture is set on the copy and not on a material others may draw with. A failed load still sets
// the null result and returns false.
template <class T> bool setDrawTexture(T& owner, std::string_view text)
{
    if (!owner.material)
        owner.material = std::make_shared<Material>(*owner.DrawMaterial());
    auto t = ResourceStore::Instance().Load<Texture>(std::string(text));
    owner.material->SetMainTexture(t);
    return t != nullptr;
}

} // namespace

void RegisterRenderResources(ResourceStore& store)
{
    // Captured by the material loader, which can run after this function has returned and loads
    // the textures a material names through the same store.
    ResourceStore* s = &store;
    store.RegisterLoader<Texture>(
        {"texture", "", {".png", ".jpg", ".jpeg"}},
        [](const std::filesystem::path& file, const std::string& path) -> std::shared_ptr<Texture>
        {
            auto image = Image::LoadFile(file);
            if (!image)
                return nullptr;
            auto t = Texture::FromImage(*image);
            t->SetName(path);
            return t;
        },
        [](const std::string& path)
        {
            auto t = Texture::FromImage(*Image::StandIn(path));
            t->SetName(path);
            return t;
        });
    store.RegisterLoader<Material>(
        {"material", "materials", {".xml"}},
        [s](const std::filesystem::path& file, const std::string& path)
        { return loadMaterial(file, path, *s); },
        [](const std::string& path)
        {
            // Coloured from the path, so that materials made this way can be told apart on screen.
            auto m = Material::Create("VertexLit");
            m->SetName(path);
            m->SetColor("_Color", colourOfName(path));
            return m;
        });
    // No extensions and no file function are given: a mesh is made from its path alone. For
    // "props/Sphere" the name looked up is "Sphere"; one that PrimitiveTypeFromName does not know
    // becomes a box.
    store.RegisterLoader<Mesh>(
        {"mesh", "meshes", {}}, {},
        [](const std::string& path)
        { return PrimitiveMesh(PrimitiveTypeFromName(lastPart(path)).value_or(PrimitiveType::Box)); });
}

void RegisterRenderComponents(ComponentRegistry& registry)
{
    rendererProperties(registry.Register<MeshRenderer>("MeshRenderer"));
    // The two entries of its own are added first, then the builder goes on to receive the
    // properties shared with MeshRenderer.
    rendererProperties(registry.Register<SkinnedMeshRenderer>("SkinnedMeshRenderer")
                           .Field("combineChildren", &SkinnedMeshRenderer::combineChildren)
                           .Reference("parts", &SkinnedMeshRenderer::parts));

    registry.Register<Camera>("Camera")
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("depth", &Camera::depth)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Property("cullingMask",
                  [](Camera& c, std::string_view text)
                  {
                      // Parsed as a number and then taken as 32 bits, so "-1" sets every bit of
                      // the mask.
                      auto v = ParseInt(text);
                      if (v)
                          c.cullingMask = uint32_t(*v);
                      return v.has_value();
                  })
        .Property("clearFlags",
                  [](Camera& c, std::string_view text)
                  {
                      return parseEnum(text,
                                       {std::pair{"SolidColor", CameraClear::SolidColor},
                                        std::pair{"Depth", CameraClear::Depth},
                                        std::pair{"Nothing", CameraClear::Nothing}},
                                       c.clearFlags);
                  });

    registry.Register<Light>("Light")
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range)
        .Field("shadows", &Light::shadows)
        // "type" names the component itself in a template file.
        .Property("lightType",
                  [](Light& l, std::string_view text)
                  {
                      return parseEnum(text,
                                       {std::pair{"Directional", LightType::Directional},
                                        std::pair{"Point", LightType::Point}},
                                       l.type);
                  });

    registry.Register<ParticleSystem>("ParticleSystem")
        .Field("duration", &ParticleSystem::duration)
        .Field("looping", &ParticleSystem::looping)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("gravityModifier", &ParticleSystem::gravityModifier)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("emissionEnabled", &ParticleSystem::emissionEnabled)
        .Field("rateOverTime", &ParticleSystem::rateOverTime)
        .Field("shapeRadius", &ParticleSystem::shapeRadius)
        .Field("coneAngle", &ParticleSystem::coneAngle)
        .Field("velocityOverLifetimeEnabled", &ParticleSystem::velocityOverLifetimeEnabled)
        .Field("velocityOverLifetime", &ParticleSystem::velocityOverLifetime)
        .Field("fadeOut", &ParticleSystem::fadeOut)
        .Property("shape",
                  [](ParticleSystem& p, std::string_view text)
                  {
                      return parseEnum(text,
                                       {std::pair{"Point", ParticleShape::Point},
                                        std::pair{"Sphere", ParticleShape::Sphere},
                                        std::pair{"Cone", ParticleShape::Cone}},
                                       p.shape);
                  })
        .Property("burst",
                  [](ParticleSystem& p, std::string_view text)
                  {
                      // "time count"
                      auto v = ParseVec2(text);
                      // Appends, so giving the property again adds another burst instead of
                      // replacing the first. "0.5 20" means 20 particles at time 0.5; the count is
                      // read as a float and cut to a whole number, 20.9 becoming 20.
                      if (v)
                          p.bursts.push_back({v->x, int(v->y)});
                      return v.has_value();
                  })
        .Property("shader", [](ParticleSystem& p, std::string_view text) { return setDrawShader(p, text); })
        .Property("texture",
                  [](ParticleSystem& p, std::string_view text) { return setDrawTexture(p, text); });

    // The material helpers are templates, so they serve the trail as they do the particle system:
    // all they ask of the type is a material member and DrawMaterial.
    registry.Register<WeaponTrail>("WeaponTrail")
        .Field("tipOffset", &WeaponTrail::tipOffset)
        .Field("startColor", &WeaponTrail::startColor)
        .Field("endColor", &WeaponTrail::endColor)
        .Property("shader", [](WeaponTrail& t, std::string_view text) { return setDrawShader(t, text); })
        .Property("texture", [](WeaponTrail& t, std::string_view text) { return setDrawTexture(t, text); });

    registry.Register<VignetteEffect>("VignetteEffect")
        .Field("intensity", &VignetteEffect::intensity)
        .Field("smoothness", &VignetteEffect::smoothness)
        .Field("color", &VignetteEffect::color);
}

} // namespace qg
