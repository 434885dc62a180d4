/*
 * Runs the hero inside a booted level and checks its start pose, parts, clips, steering hooks and
 * level-up effect. The fixture boots a new world for each test, and the tests fetch the hero from
 * the unit manager instead of building one. Time moves only when a test calls seconds(), which
 * steps the world at 30 frames a second. Steering goes in through the control manager's callback,
 * so no key events are involved.
 */
#include "core/helpers/particles_pooled_object.h"
#include "engine/anim/clip_player.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/game.h"
#include "integration/units/level_scene_fixture.h"
#include "units/hero/player.h"
#include "units/hero/player_animated_object.h"
#include "units/hero/player_attackable.h"
#include "units/hero/player_behaviour.h"
#include "units/hero/player_moving_object.h"
#include "units/movement/animation_handler.h"
#include "units/movement/control_manager.h"
#include "units/parts/unit_manager.h"
#include "world/definition/level_abstract.h"

#include <gtest/gtest.h>

namespace qg
{
namespace
{

using HeroInLevel = test::LevelScene;

TEST_F(HeroInLevel, TheHeroStandsAtTheStartAndWalksWhereItIsSteered)
{
    // The fixture gives up after 200 frames even if play has not begun, so this stops the test
    // before it reaches for the hero.
    ASSERT_TRUE(Game::IsRunning());
    Player* hero = Game::UnitManager()->Hero();
    ASSERT_NE(hero, nullptr);
    GameObject* object = hero->GetGameObject();
    EXPECT_EQ(object->Name(), "Player");
    const Vec2 start = Game::Instance()->Level()->startPosition;
    Vec3 at = object->GetTransform().Position();
    // The start position is two-dimensional: its y is the world's z.
    EXPECT_FLOAT_EQ(at.x, start.x);
    EXPECT_FLOAT_EQ(at.z, start.y);
    EXPECT_EQ(hero->CurrentState(), ActionState::Idle);
    EXPECT_EQ(Game::UnitManager()->HeroAttackable(), object->GetComponent<PlayerAttackable>());

    // Every part of the template, and its clips under their short names.
    EXPECT_NE(hero->movingObj, nullptr);
    EXPECT_NE(hero->playerBehaviour, nullptr);
    ASSERT_NE(hero->animatedObj, nullptr);
    const PlayerAnimatedObject& clips = *hero->animatedObj;
    for (const char* name :
         {"stand", "run", "hit", "death", "dash", "attack1", "combo_1A", "combo_2A", "comboGroundSmash",
          "combo_2B", "combo_2C", "combo_3B", "combo_3C", "dashcombo1", "rageMode", "cast"})
        EXPECT_TRUE(clips.AniExists(name)) << name;
    EXPECT_EQ(clips.AttackClips(), std::vector<std::string>{"attack1"});
    // The part looks clips up by short name, while the model plays them under the prefixed one:
    // "stand" here is "Dwarf_stand".
    EXPECT_TRUE(clips.AnimatedModel()->IsPlaying("Dwarf_stand"));
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "has no animation"));
    auto* events = object->GetComponentInChildren<PlayerAnimationHandler>();
    ASSERT_NE(events, nullptr);
    EXPECT_NE(events->Trail(), nullptr) << "the weapon in the hand carries it";

    // The input layer's steering reaches the hero once the intro is over.
    ControlManager* control = Game::ControllManager();
    ASSERT_NE(control, nullptr);
    ASSERT_TRUE(control->OnControldDirChanged);
    ASSERT_TRUE(control->links.heroPosition);
    EXPECT_EQ(*control->links.heroPosition(), object->GetTransform().Position());
    seconds(3.0f);
    // Taken after the wait, so that only the steered walk counts towards the distance.
    Vec3 before = object->GetTransform().Position();
    // One call is enough: the direction holds over the 15 frames that follow.
    control->OnControldDirChanged(Vec2(1.0f, 0.0f));
    seconds(0.5f);
    EXPECT_EQ(hero->CurrentState(), ActionState::Run);
    EXPECT_GT(object->GetTransform().Position().x, before.x + 0.5f);
    EXPECT_TRUE(clips.AnimatedModel()->IsPlaying("Dwarf_run"));
}

// The control manager outlives the hero (a restart makes a new one): the
// hero takes its hooks along when it goes.
TEST_F(HeroInLevel, TheGoneHeroLeavesNoSteeringBehind)
{
    ControlManager* control = Game::ControllManager();
    Player* hero = Game::UnitManager()->Hero();
    ASSERT_NE(control, nullptr);
    ASSERT_NE(hero, nullptr);
    ASSERT_TRUE(control->OnControldDirChanged);
    Destroy(hero->GetGameObject());
    seconds(0.1f);
    // The two hooks end differently: the steering callback is emptied, while the position callback
    // stays callable and returns an empty optional, so its callers must check for a value.
    EXPECT_FALSE(control->OnControldDirChanged);
    ASSERT_TRUE(control->links.heroPosition);
    EXPECT_FALSE(control->links.heroPosition().has_value());
}

// A level-up heals the hero and bursts its sparks round it, which go once
// burnt out.
TEST_F(HeroInLevel, ALevelUpHealsAndItsSparksGoOnceBurntOut)
{
    Player* hero = Game::UnitManager()->Hero();
    ASSERT_NE(hero, nullptr);
    PlayerAttackable* life = hero->GetComponent<PlayerAttackable>();
    ASSERT_NE(life, nullptr);
    // At full life the check after the level-up would pass even without any healing.
    life->curLife = life->maxLife / 2.0f;
    // Counts pooled effects in the whole world, hence the comparison with the count before the
    // level-up rather than with zero.
    auto effects = [this] { return world->FindObjectsOfType<ParticlesPooledObject>().size(); };
    const size_t before = effects();
    hero->LevelUp(2);
    EXPECT_FLOAT_EQ(life->curLife, life->maxLife);
    EXPECT_FALSE(log.Contains(LogLevel::Error, "Effects/FX/LevelUp"));
    EXPECT_EQ(effects(), before + 1);
    seconds(3.0f);
    EXPECT_EQ(effects(), before) << "nothing is left of the effect";
}

} // namespace
} // namespace qg
