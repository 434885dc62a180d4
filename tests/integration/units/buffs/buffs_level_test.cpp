/*
 * Checks how buffs are handed out, shown and aged, from a single area up to the running level. The
 * area tests call the trigger callbacks themselves on a body placed far away and count
 * applications through wasTriggered. The visual tests start and end a visualisation with frames
 * stepped in between, watching colour, transform and a Ref that turns false once the object is
 * gone. In the level tests buffs reach the hero through a strike, a shrine or an area, and values
 * read beforehand show that speed, damage reduction and lights come back to where they were.
 */
#include "integration/units/hero_fight_fixture.h"
#include "units/buff_definition.h"
#include "units/damage_fixture.h"

#include "core/context/scope.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider.h"
#include "engine/render/components/light.h"
#include "engine/render/components/particle_system.h"
#include "engine/render/components/skinned_mesh_renderer.h"
#include "engine/render/resources/material.h"
#include "units/buffs/buff_area.h"
#include "units/buffs/buff_visualisation.h"
#include "units/buffs/buffable_object.h"
#include "units/camera/gameplay_cam.h"
#include "units/combat/material_color_data.h"
#include "world/lights/light_manager.h"
#include "world/lights/light_tweener.h"

#include <gtest/gtest.h>

namespace qg::test
{
namespace
{

// Shorthand for a definition handed over on contact; the tests vary the type, the lifetime in
// seconds and the value.
std::shared_ptr<SourceBuff> Collide(BuffType type, float lifeTime, float value)
{
    return Definition(SourceBuff::BuffTriggerType::TriggerOnCollide, type, lifeTime, 0.0f, value);
}

// An area and units whose bodies are handed to it as the physics would.
class BuffAreaTest : public DamageTest
{
protected:
    BuffArea& Area(bool doTick, std::shared_ptr<SourceBuff> definition)
    {
        GameObject* object = world->CreateObject("Area");
        object->AddComponent<BoxCollider>()->SetTrigger(true);
        object->AddComponent<BuffableObject>()->AddSourceBuff(std::move(definition));
        auto* area = object->AddComponent<BuffArea>();
        area->doTick = doTick;
        // Counts applications rather than contacts, so a refused entry leaves the number alone.
        // The handler captures this, so the area must not fire after the fixture is gone.
        area->wasTriggered.Add([this](BuffableObject&) { ++triggered; });
        return *area;
    }
    // Far from the area, so that only the calls of the test reach it.
    Attackable& Body(const std::string& name)
    {
        Attackable& unit = Unit(name, 0,
                                [](GameObject& o)
                                {
                                    o.AddComponent<BoxCollider>();
                                    o.AddComponent<BuffableObject>();
                                });
        unit.GetTransform()->SetPosition(Vec3(50, 0, 50));
        return unit;
    }
    static Collider& ColliderOf(Attackable& unit) { return *unit.GetComponent<BoxCollider>(); }
    int triggered = 0;
};

// One entry gives one application however long the body stays: life falls from 100 to 90 and no
// further.
TEST_F(BuffAreaTest, ANonTickingAreaBuffsOncePerEntry)
{
    BuffArea& area = Area(false, Collide(BuffType::CurHealth, 1.0f, 10.0f));
    Attackable& unit = Body("Unit");
    Frame();
    area.OnTriggerEnter(ColliderOf(unit));
    // 90 stays of 1/30 s make 3 s inside, time enough for a ticking area to have applied its buff
    // again.
    for (int i = 0; i < 90; ++i)
        area.OnTriggerStay(ColliderOf(unit), 1.0f / 30.0f);
    EXPECT_FLOAT_EQ(unit.CurLife(), 90.0f);
    EXPECT_FALSE(area.IsRemaining(ColliderOf(unit)));
    // A second entry counts as a new application even though no exit was reported in between,
    // giving 1 + 1 = 2.
    area.OnTriggerEnter(ColliderOf(unit));
    EXPECT_EQ(triggered, 2);
}

TEST_F(BuffAreaTest, ATickingAreaReappliesAboutOnceASecondCarryingTheOvershoot)
{
    // A damage that is not refreshed away: each application is a new buff
    // once the last one ended.
    BuffArea& area = Area(true, Collide(BuffType::CurHealth, 0.1f, 10.0f));
    Attackable& unit = Body("Unit");
    Frame();
    // The entry applies the buff at once, before any tick. The loop below therefore records
    // triggered minus one, which leaves the ticks alone.
    area.OnTriggerEnter(ColliderOf(unit));
    EXPECT_EQ(triggered, 1);
    ASSERT_TRUE(area.IsRemaining(ColliderOf(unit)));
    // Steps of 0.4 s: ticks at 1.2 (0.2 over), 2.0 (carried: 0.2 + 0.8), 3.2 ...
    std::vector<int> ticksAfterStep;
    // Step 3 brings the sum to 1.2, which ticks and keeps 0.2. Step 5 reaches 0.2 + 0.4 + 0.4 =
    // 1.0 and ticks with nothing left, so the next tick waits until step 8. If the overshoot were
    // dropped, the second tick would come at step 6 instead.
    for (int i = 0; i < 8; ++i)
    {
        area.OnTriggerStay(ColliderOf(unit), 0.4f);
        // The 0.2 s frame is longer than the buff's 0.1 s life, so the previous buff has ended
        // before the next tick. UpdateUnit ages the buffs by hand.
        Frame(0.2f);
        unit.GetComponent<BuffableObject>()->UpdateUnit();
        ticksAfterStep.push_back(triggered - 1);
    }
    EXPECT_EQ(ticksAfterStep, (std::vector<int>{0, 0, 1, 1, 2, 2, 2, 3}));
    // Four applications of 10, the entry and three ticks: 100 - 40 = 60.
    EXPECT_FLOAT_EQ(unit.CurLife(), 60.0f);
}

TEST_F(BuffAreaTest, AnAreaThatDoesNotReachTheLayerKeepsNoEntry)
{
    auto definition = Collide(BuffType::Frost, 2.0f, 0.0f);
    // A mask with just bit 3 set. The unit is not on that layer, so its entry must leave no event,
    // no remembered collider and no active buff, although the area ticks.
    definition->layerMask = 1u << 3;
    BuffArea& area = Area(true, definition);
    Attackable& unit = Body("Unit");
    area.OnTriggerEnter(ColliderOf(unit));
    EXPECT_EQ(triggered, 0);
    EXPECT_FALSE(area.IsRemaining(ColliderOf(unit)));
    EXPECT_TRUE(unit.GetComponent<BuffableObject>()->ActiveBuffs().empty());
    // A body without a life part is not touched.
    GameObject* rock = world->CreateObject("Rock");
    rock->AddComponent<BuffableObject>();
    area.OnTriggerEnter(*rock->AddComponent<BoxCollider>());
    EXPECT_EQ(triggered, 0);
}

class BuffVisualsTest : public DamageTest
{
protected:
    // Gives the unit's first child a skinned renderer coloured with own, or leaves the model
    // without one to reach the error path. It relies on Unit having made at least one child.
    Attackable& Tinted(bool withRenderer)
    {
        Attackable& unit = Unit("Unit");
        if (withRenderer)
        {
            Transform* model = unit.GetTransform()->Children().front();
            auto* renderer = model->GetGameObject()->AddComponent<SkinnedMeshRenderer>();
            auto material = Material::Create("VertexLit");
            material->SetColor("_Color", own);
            renderer->SetSharedMaterial(material);
        }
        return unit;
    }
    // The clip lengths of 0.2 s and 0.3 s lie well below the waits the tests use after an end.
    // Longer clips would mean checking those waits again.
    GameObject& Visual(const std::string& name)
    {
        GameObject* copy = world->CreateObject(name);
        auto* clips = copy->AddComponent<ClipPlayer>();
        clips->AddClip(std::make_shared<AnimationClip>("rise", 0.2f));
        clips->AddClip(std::make_shared<AnimationClip>("expire", 0.3f));
        return *copy;
    }
    // Reads the colour back from the renderer's shared material. The renderer is dereferenced
    // unchecked, so this is for units made with Tinted(true).
    static Color Shown(Attackable& unit)
    {
        return MaterialColorData::ModelRenderer(*unit.GetGameObject())->SharedMaterial()->GetColor("_Color");
    }
    static constexpr Color own{0.2f, 0.4f, 0.6f, 1.0f};
    static constexpr Color blue{0.0f, 0.5f, 1.0f, 1.0f};
};

TEST_F(BuffVisualsTest, AStatusSignSitsOverTheUnitAndGoesAfterItsExpiry)
{
    Attackable& unit = Unit("Unit");
    unit.GetTransform()->SetPosition(Vec3(5, 0, 5));
    GameObject& sign = Visual("Sign");
    sign.GetTransform().SetPosition(Vec3(0, 2, 0));
    sign.GetTransform().SetLocalScale(Vec3(1, 2, 3));
    auto* visual = sign.AddComponent<StatusBuffVisualisation>();
    Ref<GameObject> kept(&sign);
    visual->StartVisualisation(*unit.GetGameObject());
    EXPECT_EQ(sign.GetTransform().Parent(), unit.GetTransform());
    // The position set before the start becomes the offset from the new parent: (5, 0, 5) + (0, 2,
    // 0) = (5, 2, 5).
    EXPECT_NEAR(glm::length(sign.GetTransform().Position() - Vec3(5, 2, 5)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::length(sign.GetTransform().LocalScale() - Vec3(1, 3, 1)), 0.0f, 1e-5f);
    // A second without an end request leaves the sign in place, so its removal hangs on
    // EndVisualisation and not on age.
    Frame(1.0f);
    EXPECT_TRUE(kept);
    visual->EndVisualisation();
    // The sign must outlive the end request by at least 0.1 s, since the expire clip lasts 0.3 s.
    // The ten frames after that bring the wait to 1.1 s.
    Frame(0.1f);
    EXPECT_TRUE(kept);
    for (int i = 0; i < 10; ++i)
        Frame(0.1f);
    EXPECT_FALSE(kept);
}

TEST_F(BuffVisualsTest, ATintReachesItsColourInHalfASecondAndReturnsAfterTheEnd)
{
    Attackable& unit = Tinted(true);
    GameObject& copy = Visual("Tint");
    GameObject* sparks = world->CreateObject("Sparks", &copy.GetTransform());
    auto* particles = sparks->AddComponent<ParticleSystem>();
    particles->startLifetime = 0.2f;
    auto* tint = copy.AddComponent<EffectDotVisualisation>();
    tint->materialColoration = blue;
    Ref<GameObject> kept(&copy);
    tint->StartVisualisation(*unit.GetGameObject());
    // The unit's colour is claimed while the tint is on it. The last check of the test makes sure
    // the claim is released, as a block left behind would outlive the effect.
    EXPECT_TRUE(MaterialColorData::Of(*unit.GetGameObject()).BlockColorChange());
    // 15 frames of 1/60 s are 0.25 s, half of the blend, so blue stands midway between 0.6 and
    // 1.0, at 0.8. One frame moves it by about 0.013, so the tolerance of 0.02 forgives being one
    // frame off.
    for (int i = 0; i < 15; ++i)
        Frame(1.0f / 60.0f);
    Color half = Shown(unit);
    EXPECT_NEAR(half.b, (own.b + blue.b) / 2, 0.02f);
    // Now 0.75 s in, past the half second: the colour has arrived and must hold rather than
    // overshoot.
    for (int i = 0; i < 30; ++i)
        Frame(1.0f / 60.0f);
    EXPECT_NEAR(Shown(unit).b, blue.b, 1e-4f);

    tint->EndVisualisation();
    // 31 frames are one more than the half second the way back takes. The 0.2 s particles and the
    // 0.3 s clip are over by then too, so the copy can be gone at the same check.
    for (int i = 0; i < 31; ++i)
        Frame(1.0f / 60.0f);
    EXPECT_NEAR(Shown(unit).b, own.b, 1e-4f);
    EXPECT_FALSE(kept);
    EXPECT_FALSE(MaterialColorData::Of(*unit.GetGameObject()).BlockColorChange());
}

TEST_F(BuffVisualsTest, AUnitWithoutASkinnedModelGetsNoTintAndALoggedError)
{
    Attackable& unit = Tinted(false);
    GameObject& copy = Visual("Tint");
    auto* tint = copy.AddComponent<EffectDotVisualisation>();
    // Capturing begins after the unit is built, so the lines counted come from the start, the
    // frame and the end of the tint.
    LogCapture log;
    tint->StartVisualisation(*unit.GetGameObject());
    Frame();
    tint->EndVisualisation();
    int errors = 0;
    // Adds 1 for a line that is an error and also names the unit, and 0 for any other.
    for (const auto& line : log.Lines())
        errors += line.level == LogLevel::Error &&
                  line.text.find("no SkinnedMeshRenderer found in Unit") != std::string::npos;
    EXPECT_EQ(errors, 2);
}

// No buff ages while the level's intro runs; it runs down once play starts.
class BuffsInCutsceneTest : public LevelScene
{
};

// The buff lasts 0.5 s, yet after 1 s of intro it is still listed and has not started. Had it aged
// during the intro, it would be gone by the first check. Two more seconds end the intro and use
// the buff up.
TEST_F(BuffsInCutsceneTest, BuffsDoNotAgeWhileACutsceneRuns)
{
    auto* cam = ScopeOf(world.get()).Get<GameplayCam>();
    ASSERT_NE(cam, nullptr);
    ASSERT_TRUE(cam->IsInCutScene());
    Player* hero = Game::UnitManager()->Hero();
    ASSERT_NE(hero, nullptr);
    BuffableObject& buffs = *hero->GetGameObject()->GetComponent<BuffableObject>();
    GameObject* shrine = world->CreateObject("Shrine");
    auto* carrier = shrine->AddComponent<BuffableObject>();
    carrier->AddSourceBuff(Collide(BuffType::DamageReduction, 0.5f, 0.1f));
    carrier->CheckSourceBuffsByCollider(buffs);
    seconds(1.0f);
    ASSERT_TRUE(cam->IsInCutScene());
    // An ASSERT, because the next line indexes the first entry and must not run on an empty list.
    ASSERT_EQ(buffs.ActiveBuffs().size(), 1u);
    EXPECT_FALSE(buffs.ActiveBuffs()[0]->HasStarted());
    seconds(2.0f);
    EXPECT_FALSE(cam->IsInCutScene());
    EXPECT_TRUE(buffs.ActiveBuffs().empty());
}

// The hero in the level, with the level's lights.
class BuffsInLevel : public HeroFight
{
};

// The hero's strike hands its melee buffs to the struck; the struck hands its
// on-hit buffs back to the hero.
TEST_F(BuffsInLevel, AStrikeHandsOnMeleeBuffsAndTheStruckHandsBackItsHitBuffs)
{
    Attackable* dummy = placeDummy(1.2f);
    auto* struck = dummy->GetGameObject()->AddComponent<BuffableObject>();
    MonoHolder::Of(*dummy->GetGameObject())->Fill();
    struck->AddSourceBuff(
        Definition(SourceBuff::BuffTriggerType::TriggerOnHit, BuffType::Speed, 2.0f, 0.0f, -0.25f));
    BuffableObject& heroBuffs = *hero->GetGameObject()->GetComponent<BuffableObject>();
    heroBuffs.AddSourceBuff(
        Definition(SourceBuff::BuffTriggerType::TriggerOnMeleeAttack, BuffType::FireDot, 3.0f, 1.0f, 300.0f));
    // Speed before the strike, which the -0.25 must be taken from and later given back to.
    const float speed = hero->movingObj->BaseSpeedMultiplier();
    Step();
    play("0 key down J\n2 key up J\n");
    seconds(0.6f);
    ASSERT_LT(dummy->CurLife(), dummy->MaxLife());
    EXPECT_TRUE(struck->HasBuffType(BuffType::FireDot));
    EXPECT_NEAR(hero->movingObj->BaseSpeedMultiplier(), speed - 0.25f, 1e-5f);
    // Read after the blow, so the strike's own damage stays out of the sum. The dummy's buffs have
    // not aged yet, so the whole burn still lies ahead.
    const float afterStrike = dummy->CurLife();
    // The dummy's owner drives only its body: its buffs age here.
    for (int f = 0; f < 105; ++f)
    {
        Step();
        struck->UpdateUnit();
    }
    // The value of 300 is the loss over the buff's whole life, not the loss per tick.
    EXPECT_NEAR(afterStrike - dummy->CurLife(), 300.0f, 1.0f);
    EXPECT_FALSE(struck->HasBuffType(BuffType::FireDot));
    EXPECT_NEAR(hero->movingObj->BaseSpeedMultiplier(), speed, 1e-5f);
}

TEST_F(BuffsInLevel, AnEnchantmentFlashesTheLevelsLightAndTintsTheHerosUntilItEnds)
{
    LightManager* lights = ScopeOf(world.get()).Get<LightManager>();
    ASSERT_NE(lights, nullptr);
    ASSERT_NE(lights->GlobalLight(), nullptr);
    ASSERT_NE(lights->PlayerLight(), nullptr);
    Light& global = *lights->GlobalLight()->LightSource();
    Light& player = *lights->PlayerLight()->LightSource();
    // The lights belong to the level, so their own intensities are noted first and serve as the
    // values to return to.
    const float globalBefore = global.intensity;
    const float playerBefore = player.intensity;

    GameObject* copy = world->CreateObject("Enchantment");
    GameObject* flame = world->CreateObject("Flame", &copy->GetTransform());
    flame->AddComponent<ParticleSystem>()->startLifetime = 0.2f;
    // Halo has no particle system. It must be switched off as soon as the end is requested, while
    // the copy itself still exists and can be searched.
    world->CreateObject("Halo", &copy->GetTransform());
    auto* visual = copy->AddComponent<WeaponBuffVisualisation>();
    visual->changeLight = true;
    visual->lightColor = Color(1.0f, 0.3f, 0.0f, 1.0f);
    Ref<GameObject> kept(copy);
    visual->StartVisualisation(*hero->GetGameObject());
    EXPECT_EQ(copy->GetTransform().Parent()->GetGameObject()->Name(), "WeaponEffect");

    // The two lights behave differently: the global one is near 2 after 0.1 s and back by 0.7 s,
    // while the player's stays near 2 until the buff ends.
    seconds(0.1f);
    EXPECT_NEAR(global.intensity, 2.0f, 0.1f);
    seconds(0.6f);
    EXPECT_NEAR(global.intensity, globalBefore, 0.05f);
    EXPECT_NEAR(player.intensity, 2.0f, 0.05f);

    visual->EndVisualisation();
    EXPECT_FALSE(copy->GetTransform().Find("Halo")->GetGameObject()->ActiveSelf());
    // 0.7 s covers the player light's way back as well as the 0.2 s particles, after which the
    // copy is gone.
    seconds(0.7f);
    EXPECT_NEAR(player.intensity, playerBefore, 0.05f);
    EXPECT_FALSE(kept);
}

// A definition whose visual is missing, or is no visual, still buffs; each
// bad path is reported once however often the buff starts.
TEST_F(BuffsInLevel, AMissingVisualIsReportedOnceAndTheBuffStillRuns)
{
    BuffableObject& buffs = *hero->GetGameObject()->GetComponent<BuffableObject>();
    GameObject* shrine = world->CreateObject("Shrine");
    auto* carrier = shrine->AddComponent<BuffableObject>();
    // The first path leads to nothing, the second to something without a BuffVisualisation. They
    // fail at different steps and give different messages.
    auto missing = Collide(BuffType::Damage, 0.1f, 0.5f);
    missing->buffProjection = "Effects/Buffs/NoSuchVisual";
    auto notAVisual = Collide(BuffType::Speed, 0.1f, 0.5f);
    notAVisual->buffProjection = "Effects/Attacks/GroundSlam";
    carrier->AddSourceBuff(missing);
    carrier->AddSourceBuff(notAVisual);
    LogCapture errors;
    // Waiting 0.2 s lets the 0.1 s buffs run out, so each round starts them anew. Three rounds of
    // two buffs are six starts, yet just two errors may appear.
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_TRUE(carrier->CheckSourceBuffsByCollider(buffs));
        EXPECT_TRUE(buffs.HasBuffType(BuffType::Damage));
        seconds(0.2f);
        EXPECT_FALSE(buffs.HasBuffType(BuffType::Damage));
    }
    EXPECT_EQ(errors.Count(LogLevel::Error), 2);
    EXPECT_TRUE(errors.Contains(LogLevel::Error, "NoSuchVisual"));
    EXPECT_TRUE(errors.Contains(LogLevel::Error, "no BuffVisualisation on Effects/Attacks/GroundSlam"));
}

// A ticking area in the level keeps the hero's buff fresh while it stands inside.
TEST_F(BuffsInLevel, TheHeroStandingInATickingAreaKeepsItsBuff)
{
    GameObject* object = world->CreateObject("Beam");
    object->GetTransform().SetPosition(hero->GetTransform()->Position());
    auto* box = object->AddComponent<BoxCollider>();
    box->SetTrigger(true);
    box->SetSize(Vec3(3, 3, 3));
    // The 1.5 s lifetime is longer than the area's tick of about one second, so the buff is
    // renewed before it can lapse.
    object->AddComponent<BuffableObject>()->AddSourceBuff(Collide(BuffType::DamageReduction, 1.5f, 0.25f));
    auto* area = object->AddComponent<BuffArea>();
    area->doTick = true;
    int applied = 0;
    area->wasTriggered.Add([&](BuffableObject&) { ++applied; });
    Attackable& life = *hero->attackable;
    const float reduction = life.damageReduction;
    seconds(3.0f);
    EXPECT_GE(applied, 3);
    // After three or more applications the reduction is still a single 0.25 above the start:
    // renewing does not stack.
    EXPECT_NEAR(life.damageReduction, reduction + 0.25f, 1e-5f);
    // With the area gone nothing renews the buff, and 2 s is more than the 1.5 s it has left at
    // most.
    Destroy(object);
    seconds(2.0f);
    EXPECT_NEAR(life.damageReduction, reduction, 1e-5f);
}

} // namespace
} // namespace qg::test
