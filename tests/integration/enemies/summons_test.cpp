/*
 * Follows summoned objects through birth, idle, flinch and death. The fixture either has a spawner
 * make them beside the hero, which gives them a birth time and an entry in its list, or places
 * them without one. Variants are made by editing the text of the shipped tendril template and
 * parsing the result. The tests then step the level at 30 frames a second and compare the action
 * state with the collider, the buffs and the spawner's count.
 */
#include "integration/enemies/enemy_fixture.h"

#include "enemies/bosses/boss_satyr_behaviour.h"
#include "enemies/spawners/mob_spawner.h"
#include "enemies/summons/spawned_object.h"
#include "enemies/summons/spawned_object_behaviour.h"
#include "engine/physics/collider.h"
#include "units/buffs/buffable_object.h"
#include "units/buffs/source_buff.h"
#include "units/combat/attackable.h"
#include "units/parts/spawnable.h"

#include <cmath>

namespace qg::test
{
namespace
{

const char* tendril = "Units/Enemys/Satyrs/ThornTendril";
// Must match the shipped template's text letter for letter, since Tendril searches for it to put
// other settings in its place.
const char* tendrilBehaviour = R"(<Component type="SpawnedObjectBehaviour" maxLifeTime="12"/>)";

// Summoned objects called from a spawner beside the hero, or placed on their own.
class Summons : public EnemyLevel
{
protected:
    void SetUp() override
    {
        EnemyLevel::SetUp();
        hero->AddComponent<BuffableObject>();
        // The holder is filled after the buff part has been added, so it is filled from a hero who
        // already has it.
        hero->GetComponent<MonoHolder>()->Fill();
    }
    MobSpawner& Nest(const GameObject& summon)
    {
        GameObject* home = world->CreateObject("Nest");
        home->GetTransform().SetPosition(Vec3(6.5f, 0.0f, 6.0f));
        auto* s = home->AddComponent<MobSpawner>();
        s->mobPrefabs = {&summon};
        s->spawnPosition = MobSpawner::SpawnPosition::AroundSourceIgnoreTiles;
        // With both radii at 0.5 the summon appears half a unit from the spawner, and this spawn
        // mode needs no scenery tiles.
        s->rangeRadius = s->minRadius = 0.5f;
        return *s;
    }
    GameObject* Summon(const GameObject& summon)
    {
        MobSpawner& nest = Nest(summon);
        // Spawns at once, without a frame passing, so a test can still change the summon before
        // its first frame. The check on the count does not end the test; null is returned when
        // nothing was made, and callers assert on it.
        nest.ForceSpawnNow();
        EXPECT_EQ(nest.Count(), 1u);
        return nest.Count() ? nest.SpawnedMobs()[0] : nullptr;
    }
    // The tendril with other lifetime settings, a life part when asked and
    // further edits of its text.
    const GameObject& Tendril(const std::string& behaviour, bool withLife = false,
                              const std::vector<std::pair<std::string, std::string>>& edits = {})
    {
        std::ifstream file(std::string(QG_SOURCE_DATA) + "/templates/Models/" + tendril + ".xml");
        std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        // Changes the first match only. The lambda returns nothing because ASSERT_NE needs that; a
        // failed search marks the test as failed and leaves the text as it was. Later edits work
        // on the outcome of earlier ones.
        auto replace = [&text](const std::string& from, const std::string& to)
        {
            size_t at = text.find(from);
            ASSERT_NE(at, std::string::npos) << from;
            text.replace(at, from.size(), to);
        };
        replace(tendrilBehaviour, behaviour);
        if (withLife)
            replace(R"(<Component type="Spawnable"/>)",
                    R"(<Component type="Spawnable"/><Component type="Attackable" maxLife="100"/>)");
        for (const auto& [from, to] : edits)
            replace(from, to);
        // The number of templates loaded so far goes into the path, so each variant gets a name of
        // its own. Keeping the template in loaded lets the returned reference outlive this call.
        auto made = TemplateFile::Parse(
            "Tendril.xml", text, "Models/TendrilVariant" + std::to_string(loaded.size()), store, registry);
        EXPECT_TRUE(made);
        loaded.push_back(made);
        return made->Root();
    }
    static ActionState Action(const GameObject& summon)
    {
        return summon.GetComponent<InteractiveObject>()->CurrentAction();
    }
};

TEST_F(Summons, ATendrilRisesStingsTheHeroOnlyFromIdleAndGoesWhenItsLifetimeAndDeathClipAreOver)
{
    GameObject* summon = Summon(Shipped(tendril));
    ASSERT_NE(summon, nullptr);
    MobSpawner* nest = world->FindObjectOfType<MobSpawner>();
    Frame();
    EXPECT_EQ(Action(*summon), ActionState::Birth);
    EXPECT_FALSE(summon->GetComponent<Collider>()->Enabled()) << "no collider while it rises";
    EXPECT_FALSE(summon->GetComponent<BuffableObject>()->Enabled());
    BuffableObject* stung = hero->GetComponent<BuffableObject>();
    // 21 frames are 0.7 s, still inside the birth clip; the ten that follow reach 31, past its 24.
    Frames(20); // the birth clip is 0.8 s
    EXPECT_EQ(Action(*summon), ActionState::Birth);
    EXPECT_FALSE(stung->HasBuffType(BuffType::CurHealth)) << "no sting during birth";

    Frames(10);
    EXPECT_EQ(Action(*summon), ActionState::Idle);
    EXPECT_TRUE(summon->GetComponent<Collider>()->Enabled());
    EXPECT_TRUE(summon->GetComponent<BuffableObject>()->Enabled());
    Frame();
    EXPECT_TRUE(stung->HasBuffType(BuffType::CurHealth)) << "the hero beside it is stung";

    // 362 frames since the spawn, or 12.07 s. A lifetime counted from idle would end only at 12.8
    // s, so this shows that the time spent rising is included.
    Frames(30 * 11);
    ASSERT_EQ(Action(*summon), ActionState::Dead) << "12 s after its spawner made it";
    EXPECT_FALSE(summon->GetComponent<Collider>()->Enabled());
    EXPECT_EQ(nest->Count(), 1u) << "still in the list while the death clip plays";
    Frames(32);
    EXPECT_EQ(nest->Count(), 0u) << "it leaves its spawner once the death clip is over";
}

// Each case: the behaviour's settings, a life part, whether it is killed at
// once, how old its spawner says it is at its first frame (none: placed
// without a spawner at game time 100), and whether it is dead 0.2 s after
// reaching idle and 6 s after that.
struct LifetimeCase
{
    const char* name;
    const char* behaviour;
    bool withLife;
    bool killed;
    float spawnerAge; // < 0: no spawner
    bool deadAtIdle;
    bool deadLater;
};

TEST_F(Summons, DeathComesFromTheLifetimeOrFromTheLifePartOnlyWithCanDie)
{
    // A maxLifeTime of 0 means no limit. In the first case the age at the first check is 4.4 + 1.0
    // = 5.4 s, over the limit of 5. The cases that start at age 0 are 1 s old then and 7 s old at
    // the second check, so a limit of 5 falls between the two.
    const LifetimeCase cases[] = {
        {"spawned 5.2 s before idle", R"(<Component type="SpawnedObjectBehaviour" maxLifeTime="5"/>)", false,
         false, 4.4f, true, true},
        {"placed without a spawner late in the level",
         R"(<Component type="SpawnedObjectBehaviour" maxLifeTime="5"/>)", false, false, -1.0f, false, true},
        {"killed without canDie, unlimited", R"(<Component type="SpawnedObjectBehaviour" maxLifeTime="0"/>)",
         true, true, 0.0f, false, false},
        {"killed without canDie, lifetime 5", R"(<Component type="SpawnedObjectBehaviour" maxLifeTime="5"/>)",
         true, true, 0.0f, false, true},
        {"killed with canDie", R"(<Component type="SpawnedObjectBehaviour" maxLifeTime="0" canDie="true"/>)",
         true, true, 0.0f, true, true},
    };
    for (const LifetimeCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const GameObject& summonTemplate = Tendril(c.behaviour, c.withLife);
        GameObject* summon = nullptr;
        if (c.spawnerAge < 0.0f)
        {
            // Runs the level on to game time 100 before placing the summon. If its age were
            // counted from time zero it would be far past 5 s and die on reaching idle, which the
            // case rules out.
            Frames(30 * 100 - int(Time::GameTime() * 30.0));
            summon = Spawn(summonTemplate, Vec3(8.0f, 0.0f, 8.0f));
        }
        else
        {
            summon = Summon(summonTemplate);
            ASSERT_NE(summon, nullptr);
            // Moving the birth time back ages the summon without running frames, so its birth clip
            // still lies ahead.
            summon->GetComponent<Spawnable>()->birthTime -= c.spawnerAge;
        }
        Frame();
        // The kill comes during birth, after the first frame. Without canDie the summon reaches
        // idle all the same and only a lifetime can end it.
        if (c.killed)
            summon->GetComponent<Attackable>()->killInstantly(true);
        Frames(23 + 6); // the rest of the 0.8 s birth, then 0.2 s
        EXPECT_EQ(Action(*summon) == ActionState::Dead, c.deadAtIdle);
        Ref<GameObject> held(summon);
        Frames(30 * 6);
        // Six seconds are long enough for the death clip to finish and the object to be removed,
        // so an empty Ref counts as dead too.
        EXPECT_EQ(!held || Action(*held) == ActionState::Dead, c.deadLater);
        Destroy(held.Get());
        Frame();
    }
}

// A summoned object that can be struck, as the ones that flinch add it.
struct StrikableSummon : SpawnedObjectBehaviour
{
    QG_COMPONENT(StrikableSummon)
    StrikableSummon() { canDie = true; }
    void StartUnit() override
    {
        // The base sets the unit up first; the hit state is then added to it.
        SpawnedObjectBehaviour::StartUnit();
        AddHitState();
    }
};

TEST_F(Summons, WithTheHitStateItFlinchesAndDiesFromTheFlinchToo)
{
    // The type has to be registered before the template is parsed, because the template text
    // refers to it by name.
    registry.Register<StrikableSummon>("StrikableSummon");
    // Ends with the very text it replaces, so the hit clip is slipped in ahead of the death clip
    // and the latter stays whole.
    const char* hitClip = R"(<Clip name="Tendril_hit" length="0.3" wrap="Once"></Clip>
      <Clip name="Tendril_death")";
    GameObject* summon = Summon(Tendril(R"(<Component type="StrikableSummon"/>)", true,
                                        {{R"(<Clip name="Tendril_death")", hitClip}}));
    ASSERT_NE(summon, nullptr);
    Frames(30);
    ASSERT_EQ(Action(*summon), ActionState::Idle);
    Attackable* life = summon->GetComponent<Attackable>();
    auto strike = [&]
    {
        life->playHitAni(false);
        Frame();
    };
    strike();
    EXPECT_EQ(Action(*summon), ActionState::Hit);
    // Ten frames are 0.33 s, just over the 0.3 s clip.
    Frames(10);
    EXPECT_EQ(Action(*summon), ActionState::Idle) << "once the 0.3 s hit clip is over";
    strike();
    // Makes sure the kill below falls in the middle of the flinch, so that death is reached from
    // Hit and not from Idle.
    ASSERT_EQ(Action(*summon), ActionState::Hit);
    life->killInstantly(true);
    Frame();
    EXPECT_EQ(Action(*summon), ActionState::Dead);
}

TEST_F(Summons, WithoutABirthClipItStaysInBirthWithColliderAndBuffsOff)
{
    // Renaming the clip in the template leaves the behaviour without the birth clip it waits for.
    GameObject* summon = Summon(Variant(tendril, "Tendril_birth", "Tendril_rise"));
    ASSERT_NE(summon, nullptr);
    // 15 s is beyond the shipped lifetime of 12 s, so the lifetime does not end a summon that is
    // still in birth.
    Frames(30 * 15);
    EXPECT_EQ(Action(*summon), ActionState::Birth);
    EXPECT_FALSE(summon->GetComponent<Collider>()->Enabled());
    EXPECT_FALSE(summon->GetComponent<BuffableObject>()->Enabled());
    EXPECT_FALSE(hero->GetComponent<BuffableObject>()->HasBuffType(BuffType::CurHealth));
}

TEST_F(Summons, TheSatyrsDeathEndsItsTendrilsWhichHaveNoLifeToTake)
{
    Enemy* satyr = Place("Units/Enemys/Bosses/SatyrBoss", Vec3(2.0f, 0.0f, 2.0f));
    ASSERT_NE(satyr, nullptr);
    MobSpawner* calls = satyr->GetComponent<MobSpawner>();
    // The satyr's own spawner is set to call one tendril right beside it, without its usual paths
    // and prefabs.
    calls->paths.clear();
    calls->mobPrefabs = {&Shipped(tendril)};
    calls->spawnPosition = MobSpawner::SpawnPosition::AroundSourceIgnoreTiles;
    calls->ForceSpawnNow();
    ASSERT_EQ(calls->Count(), 1u);
    GameObject* summon = calls->SpawnedMobs()[0];
    Frames(30);
    ASSERT_EQ(Action(*summon), ActionState::Idle);
    // The tendril has no life part, so no damage could end it, and at about 1 s old its lifetime
    // is far from over. Only the satyr's death explains the state three frames later.
    satyr->GetComponent<Attackable>()->killInstantly(true);
    Frames(3);
    EXPECT_EQ(Action(*summon), ActionState::Dead) << "well before its 12 s";
}

} // namespace
} // namespace qg::test
