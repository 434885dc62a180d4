/*
 * Runs the asset library, its object pools and the copying factory on the template files of the
 * fixtures folder, in a small world that is stepped by hand. The fixture hangs a library on an
 * object of that world; the tests fetch templates with Get and lend or instantiate copies of them.
 * A lent object goes back to its pool when it notifies that it is disabled, which a small test
 * component can trigger at will. Destruction and particle checks need world steps, and LogCapture
 * makes the messages countable.
 */
#include "core/helpers/asset_library.h"
#include "core/helpers/game_object_factory.h"
#include "core/helpers/game_object_pool.h"
#include "core/helpers/particles_pooled_object.h"
#include "engine/assets/asset_types.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/resource_store.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/components/particle_system.h"
#include "engine/scene/world.h"
#include "test_paths.h"

#include <fstream>
#include <glm/gtc/epsilon.hpp>
#include <gtest/gtest.h>

namespace qg
{
namespace
{

// A pooled object that can say it is done.
struct TestPooled : PooledObject
{
    QG_COMPONENT(TestPooled)
    void Finish() { NotifyDisabled(); }
};

// The pools hand out base pointers, and Finish exists only on the test component. The result is
// null for a null item or one of another type, so the template in use must carry a TestPooled.
TestPooled* finisher(IPooledObject* item)
{
    return dynamic_cast<TestPooled*>(item);
}

class AssetLibraryTest : public ::testing::Test
{
protected:
    AssetLibraryTest()
    {
        // The clock is static and shared by the tests of one process, so it is put back before the
        // world runs its first frame.
        Time::Reset();
        AssetLibrary::RegisterComponents(registry);
        // Registered before a template is loaded, because the Bolt template carries this
        // component.
        registry.Register<TestPooled>("TestPooled");
        RegisterAssetTypes(store, registry);
        store.SetDataDir(std::filesystem::path(QG_FIXTURES) / "assets" / "data");
        library = world.CreateObject("Game")->AddComponent<AssetLibrary>();
        library->SetResourceStore(&store);
    }

    void step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
            world.Step(1.0f / 30.0f);
    }

    // Destroyed in reverse order: the world and its objects go first, then the store, then the
    // registry the store was set up with.
    ComponentRegistry registry;
    ResourceStore store;
    World world;
    AssetLibrary* library = nullptr;
};

// The cache key is the path argument alone. Gameitems/Globe is loaded with the base Models/ and
// then found under another base as the same object, so two assets with equal paths under different
// bases would share one entry.
TEST_F(AssetLibraryTest, CachesByPathWithoutTheBasePath)
{
    library->InitLibrary();
    GameObject* globe = library->Get("Gameitems/Globe", "Models/");
    ASSERT_TRUE(globe);
    EXPECT_EQ(globe->Tag(), "Item");
    // A different base path finds the first call's entry.
    EXPECT_EQ(library->Get("Gameitems/Globe", "Elsewhere/"), globe);
    // The full-path form caches under the full path.
    EXPECT_EQ(library->GetPrefabFromPool("Models/Fx/Bolt", Vec3(0))->GetGameObject()->Name(), "Bolt");
    EXPECT_TRUE(library->Get("Models/Fx/Bolt", "Nowhere/"));
}

// A failed Get leaves the path open: the hundred calls all return null but log one error between
// them, and the same path loads as soon as its file exists.
TEST_F(AssetLibraryTest, AFailedGetLogsOnceAndTriesAgain)
{
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "qg_library_late";
    // A folder left over from an interrupted run would already contain the template, and the first
    // hundred calls would then succeed.
    std::filesystem::remove_all(dir);
    store.SetUserAssetDir(dir);
    library->InitLibrary();
    LogCapture log;
    for (int frame = 0; frame < 100; ++frame)
        EXPECT_EQ(library->Get("Late"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No object found at Models/Late"));

    std::filesystem::create_directories(dir / "templates/Models");
    std::ofstream(dir / "templates/Models/Late.xml") << "<Template/>";
    EXPECT_TRUE(library->Get("Late"));
    std::filesystem::remove_all(dir);
}

TEST_F(AssetLibraryTest, PreloadsOnceAndRemembersMissingPathsQuietly)
{
    // The paths must be set before InitLibrary, which does the preloading. Globe is listed twice
    // and one path has no template, to cover duplicates and failures in one list.
    library->pathsToLoad = {"Gameitems/Globe", "Gameitems/Missing", "Gameitems/Globe"};
    library->InitLibrary();
    ASSERT_TRUE(world.Find(AssetLibrary::EFFECTS_LAYER_NAME));
    EXPECT_EQ(library->EffectsParent(), &world.Find("Effects & Projectiles")->GetTransform());
    // The capture starts after the preload, so it shows only that the later Get is quiet, whatever
    // the preload itself logged.
    LogCapture log;
    EXPECT_EQ(library->Get("Gameitems/Missing"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_TRUE(library->Get("Gameitems/Globe"));

    std::vector<GameObject*> all = library->GetAllFromFolder("Fx/", {"Bolt", "Nothing", "Puff"});
    // The result keeps the places of the requested names: a missing one leaves a null at its index
    // instead of shortening the list, so callers can match by index but must check for null.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->Name(), "Bolt");
    EXPECT_EQ(all[1], nullptr);
    EXPECT_EQ(all[2]->Name(), "Puff");
}

TEST_F(AssetLibraryTest, OneShotObjectsEndAfterTheirLifeTime)
{
    library->InitLibrary();
    GameObject* globe = library->Get("Gameitems/Globe");
    Ref<GameObject> shot = library->GetPrefab(globe, Vec3(1, 2, 3), AssetLibrary::FX_LIFE_DURATION);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->GetTransform().Parent(), library->EffectsParent());
    EXPECT_NEAR(shot->GetTransform().Position().y, 2.0f, 1e-5f);
    step(100); // 3.3 s
    EXPECT_TRUE(shot);
    // That makes 130 frames, about 4.33 s, so the life time has to end between 3.33 s and there.
    // The Ref turns false when its object is destroyed, which a raw pointer could not show.
    step(30);
    EXPECT_FALSE(shot);
}

TEST_F(AssetLibraryTest, PoolsLendTheMostRecentlyReturnedFirst)
{
    library->InitLibrary();
    GameObject* bolt = library->Get("Fx/Bolt");
    PooledObject* a = library->GetPrefabFromPool(bolt, Vec3(0));
    PooledObject* b = library->GetPrefabFromPool(bolt, Vec3(0));
    PooledObject* c = library->GetPrefabFromPool(bolt, Vec3(0));
    ASSERT_TRUE(a && b && c);
    EXPECT_TRUE(a->isUsedByObjectPool());
    // The mark belongs to the copies a pool makes; the template they come from stays unmarked.
    EXPECT_FALSE(bolt->GetComponent<PooledObject>()->isUsedByObjectPool());

    // b goes back first and c second, while a stays lent. The requests below therefore yield c,
    // then b, and the third finds nothing idle and gets a new object, which cannot be a.
    finisher(b)->Finish();
    finisher(c)->Finish();
    EXPECT_FALSE(c->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(c->isActive());

    PooledObject* next = library->GetPrefabFromPool(bolt, Vec3(5, 0, 0));
    EXPECT_EQ(next, c);
    EXPECT_TRUE(c->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(c->isActive());
    EXPECT_NEAR(c->GetTransform()->Position().x, 5.0f, 1e-5f);
    EXPECT_EQ(library->GetPrefabFromPool(bolt, Vec3(0)), b);
    PooledObject* fresh = library->GetPrefabFromPool(bolt, Vec3(0));
    EXPECT_NE(fresh, a);
    EXPECT_NE(fresh, b);
    EXPECT_NE(fresh, c);
}

TEST_F(AssetLibraryTest, AnObjectReturnedTwiceIsIdleOnce)
{
    GameObject* bolt = library->Get("Fx/Bolt");
    GameObjectPool pool(bolt, nullptr);
    auto* item = finisher(pool.Pop());
    ASSERT_TRUE(item);
    item->Finish();
    // The item is already idle here. If it were stored a second time, the idle count would be 2
    // and the two Pops below would lend one object to two users.
    item->Finish();
    EXPECT_EQ(pool.IdleCount(), 1u);
    EXPECT_EQ(pool.LentCount(), 0u);
    EXPECT_EQ(pool.Pop(), item);
    EXPECT_NE(pool.Pop(), item);
}

// The pool is made and kept even for a template it cannot use. The first request logs the missing
// component, the next one only that the pool has no template, and both return null, so callers
// have to check the result.
TEST_F(AssetLibraryTest, ATemplateWithoutAPooledObjectLendsNothing)
{
    library->InitLibrary();
    LogCapture log;
    GameObject* globe = library->Get("Gameitems/Globe");
    EXPECT_EQ(library->GetPrefabFromPool(globe, Vec3(0)), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No PooledObject found at Globe"));
    log.Clear();
    EXPECT_EQ(library->GetPrefabFromPool(globe, Vec3(0)), nullptr);
    EXPECT_FALSE(log.Contains("No PooledObject found")); // said once, when the pool was made
    EXPECT_TRUE(log.Contains(LogLevel::Error, "GameObjectPool has no template"));
    EXPECT_EQ(library->GetPrefabFromPool("Models/Nowhere", Vec3(0)), nullptr);
}

// An object can be destroyed while it is lent or while it is idle, and the pool has to forget it
// in both cases. An idle entry left behind would be handed out by the next Pop as a dangling
// pointer.
TEST_F(AssetLibraryTest, DestroyedPooledObjectsLeaveTheirPool)
{
    GameObject* bolt = library->Get("Fx/Bolt");
    GameObjectPool pool(bolt, nullptr);
    IPooledObject* lent = pool.Pop();
    auto* idle = finisher(pool.Pop());
    idle->Finish();
    ASSERT_EQ(pool.LentCount(), 1u);
    ASSERT_EQ(pool.IdleCount(), 1u);

    world.Destroy(dynamic_cast<PooledObject*>(lent)->GetGameObject());
    world.Destroy(idle->GetGameObject());
    // The step lets the world carry out both destroys before the counts are read.
    step();
    EXPECT_EQ(pool.LentCount(), 0u);
    EXPECT_EQ(pool.IdleCount(), 0u);
    IPooledObject* again = pool.Pop();
    ASSERT_TRUE(again);
    EXPECT_EQ(pool.LentCount(), 1u);
}

TEST_F(AssetLibraryTest, ObjectsMayOutliveTheirPool)
{
    // Declared outside the block so that they can watch the objects after the pool is gone. The
    // end of the pool destroys neither the lent object nor the idle one; the world still owns
    // them.
    Ref<PooledObject> lent;
    Ref<PooledObject> idle;
    {
        GameObjectPool pool(library->Get("Fx/Bolt"), nullptr);
        lent = dynamic_cast<PooledObject*>(pool.Pop());
        idle = dynamic_cast<PooledObject*>(pool.Pop());
        finisher(idle.Get())->Finish();
    }
    finisher(lent.Get())->Finish(); // nobody listens any more
    world.Destroy(lent->GetGameObject());
    world.Destroy(idle->GetGameObject());
    step();
    EXPECT_FALSE(lent);
    EXPECT_FALSE(idle);
}

TEST_F(AssetLibraryTest, ALendMovesTheObjectOnlyToADifferentParent)
{
    library->InitLibrary();
    GameObject* bolt = library->Get("Fx/Bolt");
    Transform* holder = &world.CreateObject("Holder")->GetTransform();
    PooledObject* item = library->GetPrefabFromPool(bolt, Vec3(0), holder);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->GetTransform()->Parent(), holder);
    finisher(item)->Finish();
    EXPECT_EQ(item->GetTransform()->Parent(), holder); // stays while idle
    EXPECT_EQ(library->GetPrefabFromPool(bolt, Vec3(0)), item);
    EXPECT_EQ(item->GetTransform()->Parent(), library->EffectsParent()); // none means the container
    // Now the object is idle under the container, so the next lend tests the move in the other
    // direction.
    finisher(item)->Finish();
    EXPECT_EQ(library->GetPrefabFromPool(bolt, Vec3(0), holder), item);
    EXPECT_EQ(item->GetTransform()->Parent(), holder);
}

TEST_F(AssetLibraryTest, AnEffectWithoutParticlesReturnsOnTheFirstFifthFrame)
{
    library->InitLibrary();
    GameObject* puff = library->Get("Fx/Puff");
    // Steps until the frame count is a multiple of the check interval. With an interval of 5, a
    // count of 7 needs three steps to reach 10, and a count of 10 needs none. Four further frames
    // then pass without a check and the fifth, 15, has one.
    while ((Time::FrameCount() + 1) % ParticlesPooledObject::CHECK_EVERY_NTH_FRAME != 1)
        step();
    PooledObject* effect = library->GetPrefabFromPool(puff, Vec3(0));
    ASSERT_TRUE(effect);
    for (int i = 0; i < 4; ++i)
    {
        step();
        ASSERT_TRUE(effect->isActive()) << "frame " << Time::FrameCount();
    }
    step();
    EXPECT_EQ(Time::FrameCount() % 5, 0u);
    EXPECT_FALSE(effect->isActive());
    EXPECT_EQ(library->GetPrefabFromPool(puff, Vec3(0)), effect);
}

TEST_F(AssetLibraryTest, AnEffectReturnsWhenItsParticlesHaveDiedAndReplaysWhenLent)
{
    library->InitLibrary();
    Template sparks("Fx/Sparks");
    sparks.Root().AddComponent<ParticlesPooledObject>();
    auto* system = sparks.CreateObject("Burst")->AddComponent<ParticleSystem>();
    // A looping system would go on emitting, and the effect would not come to its end.
    system->looping = false;
    system->duration = 0.2f;
    system->startLifetime = 0.2f;
    system->rateOverTime = 50.0f;

    PooledObject* effect = library->GetPrefabFromPool(&sparks.Root(), Vec3(0));
    ASSERT_TRUE(effect);
    // The later checks must read the system of the lent copy; the one in the template is a
    // different object and does not run in the world.
    auto* copy = effect->GetGameObject()->GetComponentInChildren<ParticleSystem>();
    ASSERT_TRUE(copy);
    step(3);
    EXPECT_TRUE(effect->isActive());
    int frames = 0;
    // Emission stops at 0.2 s and the last particle lives 0.2 s longer, so the effect is done near
    // 0.4 s, about 12 frames, plus the wait for the next check. The limit of 60 frames keeps the
    // test from hanging if the effect does not return.
    while (effect->isActive() && frames < 60)
    {
        step();
        ++frames;
    }
    EXPECT_FALSE(effect->isActive());
    EXPECT_FALSE(copy->IsAlive());
    EXPECT_EQ(library->GetPrefabFromPool(&sparks.Root(), Vec3(0)), effect);
    EXPECT_TRUE(copy->IsPlaying());
}

TEST_F(AssetLibraryTest, AnEffectMadeOutsideThePoolGoesWhenItsParticlesHaveDied)
{
    library->InitLibrary();
    GameObject* effect = world.Instantiate(*library->Get("Fx/Puff"));
    Ref<GameObject> live(effect);
    // One frame more than the interval is sure to include a check frame, whatever the count was at
    // the start. With no pool to take the object back, the check ends in its destruction.
    step(ParticlesPooledObject::CHECK_EVERY_NTH_FRAME + 1);
    EXPECT_FALSE(live) << "destroyed, not left switched on";
}

TEST_F(AssetLibraryTest, GroundSlamUsesTheCurrentLibrary)
{
    library->InitLibrary();
    // The static call names no library; the new child under this library's container shows which
    // one it used.
    AssetLibrary::FXGroundSlam(Vec3(2, 0, 0));
    Transform* container = library->EffectsParent();
    ASSERT_EQ(container->ChildCount(), 1u);
    EXPECT_EQ(container->GetChild(0)->GetGameObject()->Name(), "GroundSlam");
}

TEST_F(AssetLibraryTest, EndingTheSceneUnloadsTheLibraryAndItsPools)
{
    library->InitLibrary();
    Ref<PooledObject> item = library->GetPrefabFromPool("Models/Fx/Bolt", Vec3(0));
    LogCapture log;
    // The loader builds nothing and only reports success, so the checks below see the effects of
    // the old scene's end alone.
    world.SetSceneLoader([](World&, const std::string&) { return true; });
    world.LoadScene("Next");
    step();
    EXPECT_TRUE(log.Contains(LogLevel::Message, "Unload AssetLibrary"));
    EXPECT_FALSE(item);
    // The library went with its scene, so the fixture's library pointer must not be followed from
    // here on; the static accessor can still be asked.
    EXPECT_EQ(AssetLibrary::Current(), nullptr);
}

TEST_F(AssetLibraryTest, TheFactoryNamesCopiesLikeTheirTemplate)
{
    GameObject* bolt = library->Get("Fx/Bolt");
    GameObject* plain = GameObjectFactory::Instantiate(bolt, Vec3(1, 0, 0));
    EXPECT_EQ(plain->Name(), "Bolt");
    EXPECT_NEAR(glm::angle(plain->GetTransform().Rotation()), 0.0f, 1e-5f); // identity by default
    EXPECT_TRUE(glm::all(glm::epsilonEqual(plain->GetTransform().LocalScale(), Vec3(3), 1e-5f)));

    // This overload takes a component and returns the matching component of the copy. The empty
    // rotation keeps the template's 45 degrees about y, where the object overload above fell back
    // to identity. The given scale replaces the template's: 2, where the copy above kept 3.
    auto* part =
        GameObjectFactory::Instantiate(bolt->GetComponent<TestPooled>(), std::nullopt, std::nullopt, Vec3(2));
    ASSERT_TRUE(part);
    EXPECT_NE(part, bolt->GetComponent<TestPooled>());
    EXPECT_NEAR(part->GetTransform()->EulerAnglesWorld().y, 45.0f, 1e-3f); // the template's own rotation
    EXPECT_TRUE(glm::all(glm::epsilonEqual(part->GetTransform()->LocalScale(), Vec3(2), 1e-5f)));

    LogCapture log;
    // The casts are needed to choose the overload, since a bare nullptr has no component or object
    // type to go by.
    EXPECT_EQ(GameObjectFactory::Instantiate(static_cast<const TestPooled*>(nullptr)), nullptr);
    EXPECT_EQ(GameObjectFactory::Instantiate(static_cast<const GameObject*>(nullptr)), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_TRUE(log.Contains("Template is missing"));
}

} // namespace
} // namespace qg
