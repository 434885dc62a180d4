/*
 * Checks the colours and effect components that a hit and a death put on shipped enemies. The
 * fixture connects the hit effects to the game scope, and the tests then strike through Attackable
 * and compare the material's emission and outline colours before and after. Since the effects run
 * on frame time, the number of ticks between two checks decides what should be visible.
 */
#include "integration/enemies/enemy_fixture.h"

#include "engine/render/components/skinned_mesh_renderer.h"
#include "engine/render/resources/material.h"
#include "units/combat/attackable.h"
#include "units/combat/damage_calculator.h"
#include "units/combat/die_silhouette_effect.h"
#include "units/combat/hit_effect.h"
#include "units/combat/hit_effect_links.h"
#include "units/combat/material_color_data.h"
#include "units/combat/push_up_effect.h"

#include <string>

namespace qg::test
{
namespace
{

// Shipped enemies flash when struck and fade their outline when they die.
class EnemyHitLook : public EnemyLevel
{
protected:
    void SetUp() override
    {
        EnemyLevel::SetUp();
        // The scope owns the hooks, so they last beyond this call until the scope is reset in
        // TearDown.
        ProvideHitEffectLinks(scope->game.Own(std::make_unique<Attackable::Hooks>()));
    }
    static Color emission(GameObject& body)
    {
        // The colour is read afresh from the current material on each call. The body needs a model
        // renderer, as the result is dereferenced unchecked.
        return MaterialColorData::ModelRenderer(body)->SharedMaterial()->GetColor("_Emission");
    }
    static Color outline(GameObject& body)
    {
        return MaterialColorData::ModelRenderer(body)->SharedMaterial()->GetColor("_OutlineColor");
    }
};

TEST_F(EnemyHitLook, EveryShippedEnemyFlashesWhenStruck)
{
    for (const char* path : {"Units/Enemys/Bandits/BanditMeleeAxe", "Units/Enemys/Bandits/BanditMeleeSword",
                             "Units/Enemys/Bandits/BanditSpear", "Units/Enemys/Snakes/SnakeDrake",
                             "Units/Enemys/Snakes/SnakeWarrior", "Units/Enemys/Trolls/Troll",
                             "Units/Enemys/Trolls/Wartroll", "Units/Enemys/Trolls/WartrollTutorialBoss"})
    {
        SCOPED_TRACE(path);
        Enemy* e = Place(path, Vec3(6.0f, 0.0f, 10.0f));
        ASSERT_NE(e, nullptr);
        GameObject& body = *e->GetGameObject();
        ASSERT_NE(MaterialColorData::ModelRenderer(body), nullptr);
        Tick();
        // The baseline is the template's own glow, which need not be black, so the flash is
        // measured as a rise over it.
        const Color own = emission(body);
        e->GetComponent<Attackable>()->hit(nullptr, DamageReport{}, false);
        Tick();
        EXPECT_NE(body.GetComponent<HitEffect>(), nullptr);
        EXPECT_GT(emission(body).r, own.r + 0.5f) << "glows red";
        // With the frame above this makes 13 frames, about 0.43 s, by which time the flash must
        // have removed itself and restored the colour.
        for (int i = 0; i < 12; ++i)
            Tick();
        EXPECT_EQ(body.GetComponent<HitEffect>(), nullptr);
        EXPECT_NEAR(emission(body).r, own.r, 1e-4f);
        // The next template is placed on the same spot, so this body is destroyed and a frame run
        // before the loop goes on.
        Destroy(&body);
        Tick();
    }
}

TEST_F(EnemyHitLook, AKillingBlowFlashesOnTheStrippedBodyAndTheOutlineFadesInASecond)
{
    Enemy* e = Place("Units/Enemys/Trolls/Troll", Vec3(6.0f, 0.0f, 10.0f));
    GameObject& body = *e->GetGameObject();
    Tick();
    Tick();
    ASSERT_GT(outline(body).a, 0.5f);
    Attackable& life = *e->GetComponent<Attackable>();
    // Hit and death come before the same frame, so the flash has to survive the stripping of the
    // body's scripts.
    life.hit(nullptr, DamageReport{}, false);
    life.SetLife(0.0f);
    Tick();
    Tick();
    ASSERT_TRUE(e->IsDead());
    EXPECT_EQ(body.GetComponent<EnemyBehaviour>(), nullptr) << "stripped";
    EXPECT_NE(body.GetComponent<HitEffect>(), nullptr) << "the flash plays on";
    EXPECT_NE(body.GetComponent<PushUpEffect>(), nullptr);
    EXPECT_NE(body.GetComponent<DieSilhouetteEffect>(), nullptr);
    EXPECT_LT(outline(body).a, 1.0f);
    // Thirty frames add one second to the two frames already run, enough for the fade to reach
    // zero and its component to go.
    for (int i = 0; i < 30; ++i)
        Tick();
    EXPECT_EQ(body.GetComponent<HitEffect>(), nullptr);
    EXPECT_EQ(body.GetComponent<DieSilhouetteEffect>(), nullptr) << "gone after one second";
    EXPECT_NEAR(outline(body).a, 0.0f, 1e-4f);
}

} // namespace
} // namespace qg::test
