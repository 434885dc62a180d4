/*
 * Drives hits, lifts and death fades on units frame by frame and compares what the model then
 * shows with values worked out from the elapsed time. Model builds a unit with known colours, a
 * test triggers an effect, Frame moves time on, and the helpers read the colours back from the
 * renderer. The flash and the death fade are parts that leave the unit when they end, while the
 * lift part stays for reuse. The last test repeats the flash on the fixture's hero, whose own glow
 * is read rather than set.
 */
#include "integration/units/hero_fight_fixture.h"
#include "units/damage_fixture.h"

#include "engine/render/components/skinned_mesh_renderer.h"
#include "engine/render/resources/material.h"
#include "units/combat/damage_calculator.h"
#include "units/combat/die_silhouette_effect.h"
#include "units/combat/hit_effect.h"
#include "units/combat/hit_effect_links.h"
#include "units/combat/material_color_data.h"
#include "units/combat/push_up_effect.h"

#include <cmath>

namespace qg::test
{
namespace
{

// Both own colours differ from the white and red of the flash, so each share of the fade gives its
// own value: halfway back, _Color is (0.6, 0.7, 0.8) and _Emission (0.5, 0.05, 0.1).
constexpr Color ownColor(0.2f, 0.4f, 0.6f, 1.0f);
constexpr Color ownGlow(0.0f, 0.1f, 0.2f, 1.0f);
constexpr Color outline(1.0f, 0.5f, 0.0f, 1.0f);

void ExpectColor(const Color& actual, const Color& expected)
{
    EXPECT_NEAR(actual.r, expected.r, 1e-4f);
    EXPECT_NEAR(actual.g, expected.g, 1e-4f);
    EXPECT_NEAR(actual.b, expected.b, 1e-4f);
    EXPECT_NEAR(actual.a, expected.a, 1e-4f);
}

// Hit units served by the effect parts, with a skinned model below the root.
class HitEffectsTest : public DamageTest
{
protected:
    void SetUp() override
    {
        DamageTest::SetUp();
        ProvideHitEffectLinks(hooks);
    }

    // A unit whose model renders with the given shader (none: no renderer).
    Attackable& Model(const std::string& shader, float hitClipLength = 0.0f)
    {
        Attackable& unit = Unit("Unit", hitClipLength);
        if (!shader.empty())
        {
            Transform* model = unit.GetTransform()->Children().front();
            auto* renderer = model->GetGameObject()->AddComponent<SkinnedMeshRenderer>();
            auto material = Material::Create(shader);
            material->SetColor("_Color", ownColor);
            material->SetColor("_Emission", ownGlow);
            if (material->HasProperty("_OutlineColor"))
                material->SetColor("_OutlineColor", outline);
            renderer->SetSharedMaterial(material);
        }
        return unit;
    }
    // Dereferences the lookup, so the unit must have been built with a shader name; Model("") adds
    // no renderer to find.
    static SkinnedMeshRenderer& Renderer(Attackable& unit)
    {
        return *MaterialColorData::ModelRenderer(*unit.GetGameObject());
    }
    // Reads through SharedMaterial, which must yield the instance material once an effect has made
    // one, or the flash would not be seen here.
    static Color Shown(Attackable& unit, const char* property)
    {
        return Renderer(unit).SharedMaterial()->GetColor(property);
    }
    // The flash colours a given share of the way back from white and red.
    static void ExpectFlash(Attackable& unit, float back)
    {
        ExpectColor(Shown(unit, "_Color"), Color::Lerp(Color(1, 1, 1, 1), ownColor, back));
        ExpectColor(Shown(unit, "_Emission"), Color::Lerp(Color(1, 0, 0, 1), ownGlow, back));
    }
};

TEST_F(HitEffectsTest, FlashFadesBackToOwnColoursAndRestartsOnAHit)
{
    Attackable& unit = Model("VertexLit");
    unit.hit(nullptr, DamageReport{}, false);
    Frame(0.05f);
    ASSERT_NE(unit.GetComponent<HitEffect>(), nullptr);
    EXPECT_TRUE(Renderer(unit).HasInstanceMaterial());
    // The frame in which the flash starts shows it at full strength with no time counted. The
    // three frames after it add 0.15 s of a 0.3 s fade, hence the share 0.5 below.
    ExpectFlash(unit, 0.0f);
    Frame(0.05f);
    Frame(0.05f);
    Frame(0.05f);
    ExpectFlash(unit, 0.5f);
    // A hit 0.15 s in starts over at full white on the same part.
    HitEffect* flash = unit.GetComponent<HitEffect>();
    unit.hit(nullptr, DamageReport{}, false);
    EXPECT_EQ(unit.GetGameObject()->GetComponents<HitEffect>().size(), 1u);
    Frame(0.05f);
    EXPECT_EQ(unit.GetComponent<HitEffect>(), flash);
    // The part was already running, so this frame counts at once: 0.05 / 0.3 = 1/6. Five more
    // frames reach 0.3 s, where the colours are back and the part is gone.
    ExpectFlash(unit, 1.0f / 6.0f);
    for (int i = 0; i < 5; ++i)
        Frame(0.05f);
    ExpectFlash(unit, 1.0f);
    EXPECT_EQ(unit.GetComponent<HitEffect>(), nullptr);
    EXPECT_NE(unit.GetComponent<MaterialColorData>(), nullptr);
}

TEST_F(HitEffectsTest, ABlockedColourShowsNoFlash)
{
    Attackable& unit = Model("VertexLit");
    MaterialColorData& data = MaterialColorData::Of(*unit.GetGameObject());
    ExpectColor(data.MainColor(), ownColor);
    data.SetBlockColorChange(true);
    unit.hit(nullptr, DamageReport{}, false);
    Frame(0.05f);
    Frame(0.05f);
    EXPECT_EQ(unit.GetComponent<HitEffect>(), nullptr);
    // A blocked flash must not even make a material copy; the model keeps the one it shares.
    EXPECT_FALSE(Renderer(unit).HasInstanceMaterial());
    ExpectColor(Shown(unit, "_Color"), ownColor);
    EXPECT_TRUE(data.BlockColorChange());
}

TEST_F(HitEffectsTest, FlashWithoutSkinnedModelEndsQuietly)
{
    Attackable& unit = Model("");
    unit.hit(nullptr, DamageReport{}, false);
    for (int i = 0; i < 8; ++i)
        Frame(0.05f);
    EXPECT_EQ(unit.GetComponent<HitEffect>(), nullptr);
}

TEST_F(HitEffectsTest, PushUpLiftsTheModelAlongAHalfSine)
{
    // A hit clip of 1 s lifts for 0.8 s.
    Attackable& unit = Model("VertexLit", 1.0f);
    // The lift part is there before PushUp is called, and the same one serves both lifts below.
    ASSERT_EQ(unit.GetGameObject()->GetComponents<PushUpEffect>().size(), 1u);
    PushUpEffect& lift = *unit.GetComponent<PushUpEffect>();
    Transform& model = *unit.GetTransform()->Children().front();
    unit.playHitAni(true);
    unit.PushUp();
    EXPECT_TRUE(lift.IsActive());
    // Heights follow 4 * sin(pi * t / 0.8): about 2.83 at 0.2 s, the peak of 4 at 0.4 s, and about
    // 2.83 again at 0.6 s on the way down.
    const struct
    {
        float at;
        float height;
    } cases[] = {{0.2f, 4.0f * std::sin(0.25f * 3.14159265f)},
                 {0.4f, 4.0f},
                 {0.6f, 4.0f * std::sin(0.75f * 3.14159265f)}};
    float now = 0.0f;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.at);
        // The clock runs on across the cases, two frames for each. The small margin keeps rounding
        // in the sum of 0.1 steps from adding a frame.
        for (; now < c.at - 1e-4f; now += 0.1f)
            Frame(0.1f);
        EXPECT_NEAR(model.LocalPosition().y, c.height, 1e-3f);
        EXPECT_TRUE(lift.IsActive());
    }
    // A new lift starts again from the rest position.
    lift.Show(0.8f);
    Frame(0.1f);
    EXPECT_NEAR(model.LocalPosition().y, 4.0f * std::sin(0.125f * 3.14159265f), 1e-3f);
    for (int i = 0; i < 8; ++i)
        Frame(0.1f);
    EXPECT_NEAR(model.LocalPosition().y, 0.0f, 1e-4f);
    EXPECT_FALSE(lift.IsActive());
    EXPECT_NE(unit.GetComponent<PushUpEffect>(), nullptr);
}

TEST_F(HitEffectsTest, DeathFadeClearsTheOutlineInOneSecond)
{
    Attackable& unit = Model("Outlined/Silhouetted Diffuse");
    unit.GetGameObject()->AddComponent<DieSilhouetteEffect>();
    // Unlike the flash, this fade counts from its first frame: two frames of 0.25 s leave half of
    // the alpha of 1, and the fourth reaches 1 s and removes the part.
    Frame(0.25f);
    Frame(0.25f);
    ExpectColor(Shown(unit, "_OutlineColor"), outline.WithAlpha(0.5f));
    Frame(0.25f);
    EXPECT_NE(unit.GetComponent<DieSilhouetteEffect>(), nullptr);
    Frame(0.25f);
    ExpectColor(Shown(unit, "_OutlineColor"), outline.WithAlpha(0.0f));
    EXPECT_EQ(unit.GetComponent<DieSilhouetteEffect>(), nullptr);
}

TEST_F(HitEffectsTest, NoDeathFadeWithoutAnOutline)
{
    for (const char* shader : {"VertexLit", ""})
    {
        SCOPED_TRACE(shader);
        Attackable& unit = Model(shader);
        unit.GetGameObject()->AddComponent<DieSilhouetteEffect>();
        Frame(0.1f);
        EXPECT_EQ(unit.GetComponent<DieSilhouetteEffect>(), nullptr);
        // The empty name builds no renderer, so Renderer would dereference null there.
        if (*shader)
        {
            EXPECT_FALSE(Renderer(unit).HasInstanceMaterial());
        }
    }
}

} // namespace
} // namespace qg::test

namespace qg::test
{
namespace
{

// The shipped hero's model is one skinned mesh, so a hit flashes it (the game
// context serves the hit effects).
class HeroHitFlash : public HeroFight
{
};

TEST_F(HeroHitFlash, AHitGlowsRedThenReturns)
{
    GameObject& object = *hero->GetGameObject();
    SkinnedMeshRenderer* model = MaterialColorData::ModelRenderer(object);
    ASSERT_NE(model, nullptr);
    Attackable& life = *object.GetComponent<Attackable>();
    EXPECT_NE(object.GetComponent<PushUpEffect>(), nullptr);
    const Color own = model->SharedMaterial()->GetColor("_Emission");
    life.hit(nullptr, DamageReport{}, false);
    Step();
    EXPECT_NE(object.GetComponent<HitEffect>(), nullptr);
    ExpectColor(model->SharedMaterial()->GetColor("_Emission"), Color(1, 0, 0, 1));
    // These ten steps must cover the 0.3 s fade; the step above showed full red with no time
    // counted.
    for (int i = 0; i < 10; ++i)
        Step();
    EXPECT_EQ(object.GetComponent<HitEffect>(), nullptr);
    ExpectColor(model->SharedMaterial()->GetColor("_Emission"), own);
}

} // namespace
} // namespace qg::test
