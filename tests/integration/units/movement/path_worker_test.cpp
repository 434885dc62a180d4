/*
 * Lets sixteen hunters chase one moving prey for 150 frames while a path finder searches on its
 * own thread, and destroys half of them midway. Every frame collects answers, runs the units and
 * hands over new requests, in that order. The test passes when some solved paths were walked and
 * no request outlives its unit.
 */
#include "engine/core/random.h"
#include "units/unit_fixture.h"

#include <chrono>
#include <thread>

namespace qg::test
{
namespace
{

// Units ask, collect and withdraw paths, change their actions (which their
// free-tile conditions read) and die while the worker thread searches. Run
// under the thread sanitizer preset as well.
TEST_F(UnitTest, UnitsUsePathsWhileTheWorkerSearches)
{
    // The switch is set before the finder is built, and the finder is provided before any unit
    // spawns.
    Pathfinder::useThreading = true;
    Pathfinder threaded(grid);
    scope->level.Provide<Pathfinder>(threaded);

    Random rng(7);
    GameObject& tmpl = Template("Walker", {.moving = true, .controller = true, .gridRadius = 0.2f});
    auto* prey = Spawn(tmpl, Vec3(6, 0, 6))->GetComponent<MovingObject>();
    ASSERT_EQ(Pathfinder::Of(*prey), &threaded);
    std::vector<Ref<MovingObject>> walkers;
    for (int i = 0; i < 16; ++i)
        walkers.push_back(Spawn(tmpl, Vec3(rng.Range(0.5f, 11.5f), 0, rng.Range(0.5f, 11.5f)))
                              ->GetComponent<MovingObject>());
    Frame();
    units->BlockAllUnitPositions();

    int walked = 0;
    for (int frame = 0; frame < 150; ++frame)
    {
        for (size_t i = 0; i < walkers.size(); ++i)
        {
            MovingObject* w = walkers[i].Get();
            if (!w)
                continue;
            w->GetComponent<InteractiveObject>()->SetCurrentAction(rng.Value() < 0.7f ? ActionState::Run
                                                                                      : ActionState::Idle);
            // Staggers the requests: walker 3 asks in frames 7, 17, 27 and so on.
            if ((frame + int(i)) % 10 == 0)
                w->InitNewAttackTarget(prey);
            if (w->CurrentWalkType() == MovingObject::WalkType::Path)
                ++walked;
        }
        if (frame == 75)
            for (size_t i = 0; i < walkers.size(); i += 2)
                world->Destroy(walkers[i].Get()->GetGameObject());
        prey->GetTransform()->SetPosition(Vec3(6 + 3 * std::sin(frame * 0.1f), 0, 6));
        // The level's order: answers before the units run, requests after.
        threaded.CollectAnswers();
        Frame();
        threaded.HandOverRequests();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_GT(walked, 0) << "solved paths reached the units";
    // The worker stops first, so the final count is taken with no search running.
    threaded.StopThread();
    for (const auto& w : walkers)
        if (MovingObject* alive = w.Get())
            alive->GetGameObject()->GetWorld()->Destroy(alive->GetGameObject());
    Frame();
    EXPECT_EQ(threaded.RequestCount(), 0u) << "every unit withdrew its requests as it went";
}

} // namespace
} // namespace qg::test
