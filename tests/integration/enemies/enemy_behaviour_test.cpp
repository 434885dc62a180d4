/*
 * Places single enemies at measured distances from the hero, advances the level frame by frame,
 * and checks the action state of each one's decision machine together with the parts that go on,
 * off or away with it. A change made from outside, such as moving the hero or setting life to
 * zero, shows in the state only after a tick, so most checks follow one. The steps are counted at
 * 30 frames a second: 150 ticks are five seconds. Distances decide much of the behaviour, so
 * moving a placement can change which state a test reaches.
 */
#include "integration/enemies/enemy_fixture.h"

#include "core/state/state.h"
#include "enemies/flight/panical_object.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/character_controller.h"
#include "engine/render/components/light.h"
#include "engine/render/components/skinned_mesh_renderer.h"
#include "engine/render/resources/material.h"
#include "units/combat/damage_calculator.h"
#include "units/combat/die_silhouette_effect.h"
#include "units/combat/hit_effect.h"
#include "units/combat/hit_effect_links.h"
#include "units/combat/material_color_data.h"
#include "units/combat/push_up_effect.h"

namespace qg
{
// GoogleTest finds this overload by argument-dependent lookup, so it must stay in qg rather than
// in the test namespace. With it a failed comparison prints state names, also inside vectors.
inline void PrintTo(ActionState action, std::ostream* os)
{
    *os << ActionStateName(action);
}
} // namespace qg

namespace qg::test
{
namespace
{

using A = ActionState;
const char* troll = "Units/Enemys/Trolls/Troll";

class Enemies : public EnemyLevel
{
};

TEST_F(Enemies, ASleeperSwitchesItsPartsOffAndWakesBelowTwentyByCentreDistance)
{
    // The hero stands at z = 6, so 26.5 - 6 = 20.5 keeps the troll just outside the limit.
    Enemy* e = Place(troll, Vec3(6.0f, 0.0f, 26.5f)); // 20.5 from the hero
    // Engine parts of its own, which sleep switches off and waking leaves off.
    AudioSource* hum = e->GetGameObject()->AddComponent<AudioSource>();
    Light* glow = e->GetGameObject()->AddComponent<Light>();
    Tick();
    Tick();
    EXPECT_EQ(action(*e), A::Sleep);
    EXPECT_FALSE(e->GetComponent<AttackingObject>()->Enabled());
    EXPECT_FALSE(e->GetComponent<CharacterController>()->Enabled());
    EXPECT_FALSE(follow(*e)->Enabled());
    EXPECT_TRUE(e->Enabled()) << "the root keeps ticking the machine";
    Tick();
    EXPECT_EQ(action(*e), A::Sleep);

    // Now 26.5 - 6.6 = 19.9. The two distances lie close around 20, so a measure that took off
    // more than half a unit for the bodies would already have woken the troll at 20.5.
    MoveHero(Vec3(6.0f, 0.0f, 6.6f)); // 19.9
    Tick();
    EXPECT_EQ(action(*e), A::Idle);
    EXPECT_TRUE(e->GetComponent<AttackingObject>()->Enabled());
    EXPECT_TRUE(e->GetComponent<CharacterController>()->Enabled());
    EXPECT_FALSE(hum->Enabled());
    EXPECT_FALSE(glow->Enabled());
    EXPECT_NEAR(glm::length(follow(*e)->StartPosition() - e->GetTransform()->Position()), 0.0f, 1e-4f)
        << "waking takes a new home point";

    // The distance is 26.5 - 5 = 21.5, and a single frame takes the troll from Idle back to Sleep.
    MoveHero(Vec3(6.0f, 0.0f, 5.0f)); // beyond 20 again
    Tick();
    EXPECT_EQ(action(*e), A::Sleep);
}

TEST_F(Enemies, AChaserTakesTheShortCooldownThenAttacksOnItsCooldown)
{
    Enemy* e = Place(troll, Vec3(6.0f, 0.0f, 10.0f));
    AttackingObject* attacker = e->GetComponent<AttackingObject>();
    float before = heroLife()->CurLife();
    // The first frame enters Sleep and wakes in its test.
    std::vector<A> seen = Actions(*e, 150); // five seconds
    // Must be an assertion that stops the test: the slice below takes five elements and would run
    // past the end of a shorter list.
    ASSERT_GE(seen.size(), 5u);
    std::vector<A> opening(seen.begin(), seen.begin() + 5);
    EXPECT_EQ(opening, (std::vector<A>{A::Idle, A::Run, A::AttackCooldown, A::Attack, A::AttackCooldown}))
        << "never from Run straight to Attack";
    EXPECT_LT(heroLife()->CurLife(), before);
    // A cooldown of 1.6 s in five seconds: at most four attacks started.
    int attacks = int(std::count(seen.begin(), seen.end(), A::Attack));
    // Starts 1.6 s apart fit at 0, 1.6, 3.2 and 4.8 s, which gives the upper bound of four. The
    // lower bound of two leaves time for waking, the run and the short first cooldown.
    EXPECT_GE(attacks, 2);
    EXPECT_LE(attacks, 4);
    EXPECT_GE(attacker->NumOfSuccessfulAttacks(), 2);
}

TEST_F(Enemies, AHitInterruptsTheChaseAndTheUnitStandsAgainAfterTheClip)
{
    Enemy* e = Place(troll, Vec3(6.0f, 0.0f, 10.0f));
    Tick();
    Tick();
    ASSERT_EQ(action(*e), A::Idle);
    // A chance of 1 makes the hit reaction certain, so the test does not depend on a random roll.
    e->GetComponent<Attackable>()->chanceForHitAni = 1.0f;
    e->GetComponent<Attackable>()->hit(nullptr, DamageReport{}, true);
    Tick();
    EXPECT_EQ(action(*e), A::Hit);
    EXPECT_FALSE(follow(*e)->FollowActive());
    // The clip takes 12 of these 20 frames, which leaves 8 for the return to Idle and for
    // following to resume.
    std::vector<A> seen = Actions(*e, 20); // the hit clip is 0.4 s
    ASSERT_FALSE(seen.empty());
    EXPECT_NE(std::find(seen.begin(), seen.end(), A::Idle), seen.end());
    EXPECT_TRUE(follow(*e)->FollowActive());
}

TEST_F(Enemies, AChaserBeyondItsFollowDistanceWalksHomeAndStops)
{
    // Outside the walkability window the chase steers straight.
    MoveHero(Vec3(48.0f, 0.0f, 5.0f));
    Enemy* e = Place(troll, Vec3(38.0f, 0.0f, 5.0f));
    FollowBehaviour* f = follow(*e);
    // The hero is 10 away, so a limit of 4 makes the troll give up well before it could reach him.
    f->maxFollowDistance = 4.0f;
    std::vector<std::string> states;
    float farthest = 0.0f;
    for (int i = 0; i < 240; ++i)
    {
        Tick();
        const std::string& name = f->CurrentState()->Name();
        if (states.empty() || states.back() != name)
            states.push_back(name);
        // The hero lies towards positive x, so this is the distance covered from home, and the
        // walk back cannot lower the maximum.
        farthest = std::max(farthest, e->GetTransform()->Position().x - 38.0f);
    }
    auto at = [&](const char* name) { return std::find(states.begin(), states.end(), name); };
    ASSERT_NE(at("Direct"), states.end());
    ASSERT_NE(at("Back"), states.end());
    EXPECT_LT(at("Direct"), at("Back"));
    EXPECT_EQ(*(at("Back") + 1), "None") << "home reached";
    // Above 4 shows that the troll turns only after crossing its limit; below 6 allows it less
    // than 2 of overshoot.
    EXPECT_GT(farthest, 4.0f);
    EXPECT_LT(farthest, 6.0f);
}

TEST_F(Enemies, ADeadEnemyIsStrippedAtTheEndOfTheFrameAndLosesItsControllerLater)
{
    Enemy* e = Place(troll, Vec3(6.0f, 0.0f, 10.0f));
    GameObject* body = e->GetGameObject();
    Tick();
    Tick();
    // Life goes to zero without a hit, so no hit reaction takes part in this death.
    e->GetComponent<Attackable>()->SetLife(0.0f);
    Tick();
    EXPECT_TRUE(e->IsDead());
    // From here the parts are looked up afresh on the body, since pointers to stripped components
    // would dangle.
    EXPECT_EQ(body->GetComponent<EnemyBehaviour>(), nullptr) << "the running machine went too";
    EXPECT_EQ(body->GetComponent<FollowBehaviour>(), nullptr);
    EXPECT_EQ(body->GetComponent<Attackable>(), nullptr);
    EXPECT_EQ(body->GetComponent<AttackingObject>(), nullptr);
    EXPECT_NE(body->GetComponent<MovingObject>(), nullptr);
    EXPECT_NE(body->GetComponent<Enemy>(), nullptr);
    EXPECT_EQ(body->GetTransform().Parent()->GetGameObject()->Name(), "DeadEnemies");
    EXPECT_TRUE(std::find(units->Enemies().begin(), units->Enemies().end(), e) == units->Enemies().end());
    EXPECT_NE(body->GetComponent<CharacterController>(), nullptr);
    // 62 frames are about 2.07 s, just past the two-second delay.
    for (int i = 0; i < 62; ++i)
        Tick();
    EXPECT_EQ(body->GetComponent<CharacterController>(), nullptr) << "gone 2 s later";
}

TEST_F(Enemies, AStruckBodyKeepsItsFlashAndLiftAndFadesItsOutlineOverASecond)
{
    ProvideHitEffectLinks(scope->game.Own(std::make_unique<Attackable::Hooks>()));
    Enemy* e = Place(troll, Vec3(6.0f, 0.0f, 10.0f));
    GameObject* body = e->GetGameObject();
    SkinnedMeshRenderer* model = MaterialColorData::ModelRenderer(*body);
    ASSERT_NE(model, nullptr) << "the model is one skinned mesh";
    ASSERT_TRUE(model->SharedMaterial()->HasProperty("_OutlineColor"));
    Tick();
    Attackable* life = e->GetComponent<Attackable>();
    // The hit comes before the death so that the flash and lift are already on the body when it is
    // stripped.
    life->hit(nullptr, DamageReport{}, true);
    life->SetLife(0.0f);
    Tick();
    ASSERT_TRUE(e->IsDead());
    EXPECT_NE(body->GetComponent<HitEffect>(), nullptr) << "kept by the stripping";
    EXPECT_NE(body->GetComponent<PushUpEffect>(), nullptr);
    ASSERT_NE(body->GetComponent<DieSilhouetteEffect>(), nullptr);
    const float start = model->GetMaterial()->GetColor("_OutlineColor").a;
    EXPECT_GT(start, 0.5f);
    // 15 frames are half a second, so the outline should be about half faded.
    for (int i = 0; i < 15; ++i)
        Tick();
    const float half = model->GetMaterial()->GetColor("_OutlineColor").a;
    EXPECT_GT(half, 0.2f);
    EXPECT_LT(half, 0.8f);
    // Together with the 15 before, 35 frames are about 1.17 s, past the end of the fade.
    for (int i = 0; i < 20; ++i)
        Tick();
    EXPECT_FLOAT_EQ(model->GetMaterial()->GetColor("_OutlineColor").a, 0.0f);
    EXPECT_EQ(body->GetComponent<DieSilhouetteEffect>(), nullptr) << "removed once faded";
}

TEST_F(Enemies, TheShaderSwapFollowsTheQualityOnTheSharedMaterial)
{
    Enemy* e = Place(troll, Vec3(6.0f, 0.0f, 30.0f));
    // The reference is held across the swaps, so the checks see the shader change on this very
    // material, not a replacement of the material.
    Material& shared = *MaterialColorData::ModelRenderer(*e->GetGameObject())->SharedMaterial();
    EXPECT_EQ(shared.GetShader().name, "Outlined/Silhouetted Diffuse");
    e->SwapShader(true);
    EXPECT_EQ(shared.GetShader().name, "VertexLit");
    // A repeated swap must not remember VertexLit as the shader to go back to, or the swap below
    // could not restore the outlined one.
    e->SwapShader(true);
    EXPECT_EQ(shared.GetShader().name, "VertexLit");
    e->SwapShader(false);
    EXPECT_EQ(shared.GetShader().name, "Outlined/Silhouetted Diffuse");
}

TEST_F(Enemies, AMiniBossKeepsItsPartsAndIsNeverRevivable)
{
    Enemy* e = Place(troll, Vec3(6.0f, 0.0f, 10.0f));
    e->isRevivable = true;
    e->removeScriptsOnDead = false;
    Tick();
    e->GetComponent<Attackable>()->SetLife(0.0f);
    Tick();
    Tick();
    EXPECT_EQ(action(*e), A::Dead);
    EXPECT_NE(e->GetComponent<EnemyBehaviour>(), nullptr);
    // IsAlive stays true here although the action is Dead, so it cannot be read as the opposite of
    // being dead.
    EXPECT_TRUE(e->IsAlive()) << "a kept body never counts as stripped";
    EXPECT_NE(e->GetTransform()->Parent()->GetGameObject()->Name(), "DeadEnemies");
}

TEST_F(Enemies, DeathSpreadsPanicToPanicableNeighboursWhoFleeThenStandAgain)
{
    Enemy* dying = Place(troll, Vec3(4.0f, 0.0f, 10.0f));
    Enemy* near = Place(troll, Vec3(8.0f, 0.0f, 10.0f));
    Enemy* far = Place(troll, Vec3(4.0f, 0.0f, 25.0f)); // 15 away
    dying->GetGameObject()->AddComponent<PanicalObject>()->causesPanic = true;
    for (Enemy* e : {near, far})
        e->GetGameObject()->AddComponent<PanicalObject>()->canGetPanic = true;
    // The machine looks its flight parts up when it is built.
    for (Enemy* e : {dying, near, far})
        e->GetComponent<EnemyBehaviour>()->AwakeUnit(), e->GetComponent<EnemyBehaviour>()->StartUnit();
    // The far troll is about 17.1 from the hero here, inside the waking distance of 20, so its
    // lack of panic comes from its distance to the dying one and not from sleep.
    MoveHero(Vec3(6.0f, 0.0f, 8.0f));
    Tick();
    Tick();
    dying->GetComponent<Attackable>()->SetLife(0.0f);
    Tick();
    Tick();
    EXPECT_EQ(action(*near), A::Panic);
    EXPECT_NE(action(*far), A::Panic);
    std::vector<A> seen = Actions(*near, 150); // four seconds, give or take a tenth
    EXPECT_NE(std::find(seen.begin(), seen.end(), A::Idle), seen.end()) << "the panic ends";
}

TEST_F(Enemies, TheDifficultyScaleReplacesTheOneBefore)
{
    Enemy* e = Place(troll, Vec3(6.0f, 0.0f, 30.0f));
    AttackingObject* attacker = e->GetComponent<AttackingObject>();
    const float base = attacker->attackDamage; // the spawn applied 1
    struct Case
    {
        float scale;
        float factor;
    };
    // Scales that multiplied up would give 1.44 at the second case and 0.72 at the third, instead
    // of 1.2 and 0.5. The last case must bring back the base damage.
    for (Case c : {Case{1.2f, 1.2f}, Case{1.2f, 1.2f}, Case{0.5f, 0.5f}, Case{1.0f, 1.0f}})
    {
        e->SetDifficultyScale(c.scale);
        EXPECT_NEAR(attacker->attackDamage, base * c.factor, 1e-4f) << c.scale;
    }
}

TEST_F(Enemies, ATemplateWithoutItsDecisionMachineIsLoggedOnceAndLeftStanding)
{
    LogCapture log;
    // The template has movement, life and the enemy part but no decision machine. Spawning it
    // twice tells a report per template from a report per unit.
    GameObject& bare = Template("Bare", {.moving = true, .attackable = true, .enemy = true});
    Spawn(bare, Vec3(6, 0, 9));
    Spawn(bare, Vec3(6, 0, 10));
    Tick();
    int reports = 0;
    for (const LogLine& line : log.Lines())
        reports += line.text.find("Enemy Bare has no ") != std::string::npos;
    EXPECT_EQ(reports, 1);
}

} // namespace
} // namespace qg::test
