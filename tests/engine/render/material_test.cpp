/*
 * Checks that shader lookup, material values and a renderer's choice of material hold together.
 * Shader::Find answers an unknown name with null, and Material builds on that lookup with a
 * warning in the log and a shader that still works. The last test follows one material from two
 * renderers sharing it to copies of their own. Each test makes its own materials, so values set in
 * one don't leak into the next.
 */
#include "engine/core/log.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/gpu/texture.h"
#include "engine/render/resources/material.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

namespace qg
{
namespace
{

TEST(Shader, EveryNameTheGameUsesIsKnown)
{
    for (const char* name :
         {"VertexLit", "Outlined/Silhouetted Diffuse", "Custom/Foliage", "Custom/SimpleTint",
          "Custom/FoliageTrees", "Custom/AlphaShader", "Terrain/GroundShaderAO",
          "Terrain/GroundShaderAO3Pass", "Terrain/GroundShader3Pass", "Terrain/GroundShader2Pass"})
        EXPECT_NE(Shader::Find(name), nullptr) << name;
    EXPECT_EQ(Shader::Find("Custom/Nothing"), nullptr);
}

TEST(Shader, PropertiesTellWhatMaterialsOfItHave)
{
    EXPECT_TRUE(Shader::Find("Outlined/Silhouetted Diffuse")->HasProperty("_OutlineColor"));
    EXPECT_FALSE(Shader::Find("VertexLit")->HasProperty("_OutlineColor"));
    for (const char* p : {"_Color", "_SpecColor", "_Emission", "_MainTex"})
        EXPECT_TRUE(Shader::Find("VertexLit")->HasProperty(p)) << p;
    EXPECT_TRUE(Shader::Find("Terrain/GroundShaderAO")->HasProperty("_AOBake"));
    EXPECT_TRUE(Shader::Find("Custom/TextureBlend")->HasProperty("_Blend"));
}

TEST(Material, UnsetValuesReadAsTheShadersDefaults)
{
    auto m = Material::Create("VertexLit");
    EXPECT_EQ(m->GetColor("_Color"), Color::White());
    EXPECT_EQ(m->GetColor("_Emission"), Color::Black());
    // A name the shader doesn't have reads as zero in all four channels, alpha included, rather
    // than failing.
    EXPECT_EQ(m->GetColor("_Unknown"), Color(0, 0, 0, 0));
    EXPECT_EQ(m->MainTexture(), nullptr);
    EXPECT_EQ(m->MainTextureOffset(), Vec2(0.0f));

    m->SetColor("_Color", Color(0.2f, 0.4f, 0.6f, 0.5f));
    m->SetFloat("_Shininess", 0.7f);
    m->SetMainTextureOffset({0.25f, 0.5f});
    // GetMainColor reads the value stored under "_Color", so setting by name and reading by role
    // must agree.
    EXPECT_EQ(m->GetMainColor(), Color(0.2f, 0.4f, 0.6f, 0.5f));
    EXPECT_FLOAT_EQ(m->GetFloat("_Shininess"), 0.7f);
    EXPECT_EQ(m->MainTextureOffset(), Vec2(0.25f, 0.5f));
}

TEST(Material, SwitchingShadersByNameKeepsValues)
{
    auto m = Material::Create("Custom/Foliage");
    auto tex = std::make_shared<Texture>(4, 4);
    m->SetMainTexture(tex);
    m->SetColor("_Color", Color::Green());
    // An ASSERT, since the checks below say nothing about kept values unless the switch took
    // place.
    ASSERT_TRUE(m->SetShader("Custom/SimpleTint"));
    EXPECT_EQ(m->GetShader().Name(), "Custom/SimpleTint");
    // Compares pointers: the material must still hold the same texture object, not an equal one.
    EXPECT_EQ(m->MainTexture(), tex);
    EXPECT_EQ(m->GetMainColor(), Color::Green());

    LogCapture log;
    EXPECT_FALSE(m->SetShader("Custom/Missing"));
    // A failed switch leaves the current shader in place; the VertexLit fallback belongs to
    // Create, which has no earlier shader to keep.
    EXPECT_EQ(m->GetShader().Name(), "Custom/SimpleTint");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Custom/Missing"));
}

TEST(Material, AnUnknownShaderFallsBackToVertexLit)
{
    // The capture has to exist before Create runs, as the warning is logged during that call.
    LogCapture log;
    auto m = Material::Create("Legacy/Bumped");
    EXPECT_EQ(m->GetShader().Name(), "VertexLit");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Legacy/Bumped"));
}

TEST(Material, RenderersShareMaterialsUntilOneAsksForItsOwn)
{
    World world;
    auto shared = Material::Create("VertexLit");
    GameObject* a = world.CreateObject("a");
    GameObject* b = world.CreateObject("b");
    auto* ra = a->AddComponent<MeshRenderer>();
    auto* rb = b->AddComponent<MeshRenderer>();
    ra->SetSharedMaterial(shared);
    rb->SetSharedMaterial(shared);

    const auto& own = ra->GetMaterial();
    own->SetColor("_Color", Color::Red());
    EXPECT_NE(own, shared);
    EXPECT_EQ(ra->GetMaterial(), own) << "the copy is made once";
    EXPECT_EQ(shared->GetMainColor(), Color::White());
    EXPECT_EQ(rb->SharedMaterial(), shared);

    // A copy of an object with its own material gets a copy of its own on use.
    GameObject* c = world.Instantiate(*a);
    auto* rc = c->GetComponent<MeshRenderer>();
    rc->GetMaterial()->SetColor("_Color", Color::Blue());
    // SharedMaterial gives what the renderer uses now, its own copy included, so ra reads red here
    // although shared stayed white.
    EXPECT_EQ(ra->SharedMaterial()->GetMainColor(), Color::Red());
    EXPECT_EQ(rc->SharedMaterial()->GetMainColor(), Color::Blue());
}

} // namespace
} // namespace qg
