/*
 * Times whole World frames over a crowd of small components that between them use updates, late
 * updates, a routine and the making and destroying of objects. WorldFrame builds the crowd, runs
 * one frame untimed, then steps the world and reports the mean frame as a share of a 30 Hz frame.
 */
#include "engine/core/time.h"
#include "engine/scene/world.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace qg
{
namespace
{

constexpr double FRAME_SECONDS = 1.0 / 30.0;

struct Spinner : Component
{
    QG_COMPONENT(Spinner)
    float yaw = 0.0f;
    void Update() override
    {
        // A step of a thirtieth of a second adds 3 degrees; wrapping keeps the angle from growing
        // without end.
        yaw = Repeat360(yaw + 90.0f * Time::DeltaTime());
        GetTransform()->SetLocalRotation(YawRotation(yaw));
    }
};

struct Follower : Component
{
    QG_COMPONENT(Follower)
    Ref<GameObject> target;
    void LateUpdate() override
    {
        // An empty reference leaves the follower where it is.
        if (GameObject* t = target.Get())
            GetTransform()->SetPosition(t->GetTransform().Position() + Vec3(0, 1, 0));
    }
};

struct Pulse : Component
{
    QG_COMPONENT(Pulse)
    int beats = 0;
    void Start() override { StartRoutine(beat()); }
    Routine beat()
    {
        for (;;)
        {
            // Hands control back to the world; without it the endless loop would never let the
            // frame finish.
            co_await WaitForSeconds{0.1f};
            ++beats;
        }
    }
};

// Makes one short-lived object a frame and lets the oldest go.
struct Churn : Component
{
    QG_COMPONENT(Churn)
    GameObject* templ = nullptr;
    void Update() override
    {
        GameObject* made = GetGameObject()->GetWorld()->Instantiate(*templ);
        // The half-second delay spans 15 frames at 30 Hz, so the number of live objects levels off
        // at about 15.
        GetGameObject()->GetWorld()->Destroy(made, 0.5f);
    }
};

// Objects with a Spinner each, every other one followed by a child, every
// eighth with a routine: about 1.6 components per object.
void WorldFrame(benchmark::State& state)
{
    Time::Reset();
    World world;
    GameObject churnTemplate("Spark");
    churnTemplate.AddComponent<Spinner>();
    const int objects = int(state.range(0));
    for (int i = 0; i < objects; ++i)
    {
        GameObject* o = world.CreateObject("Unit");
        // Rows of 64: object 130 stands at x 2, z 2.
        o->GetTransform().SetLocalPosition(Vec3(float(i % 64), 0.0f, float(i / 64)));
        o->AddComponent<Spinner>();
        if (i % 2 == 0)
        {
            GameObject* child = world.CreateObject("Marker", &o->GetTransform());
            child->AddComponent<Follower>()->target = o;
        }
        if (i % 8 == 0)
            o->AddComponent<Pulse>();
    }
    world.CreateObject("Churn")->AddComponent<Churn>()->templ = &churnTemplate;
    // Keeps first-frame work, such as starting the Pulse routines, out of the timing.
    world.Step(float(FRAME_SECONDS));

    auto begin = std::chrono::steady_clock::now();
    for (auto _ : state)
        world.Step(float(FRAME_SECONDS));
    // 100 frames in 0.5 s would give a frame_ratio of 0.15.
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();

    state.counters["components"] = double(world.FindObjectsOfType<Component>(true).size());
    // Share of the 33.3 ms frame one World frame takes.
    state.counters["frame_ratio"] = seconds / (double(state.iterations()) * FRAME_SECONDS);
}
BENCHMARK(WorldFrame)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
} // namespace qg
