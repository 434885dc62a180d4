#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "support/test_scope.h"
#include "units/buff_definition.h"
#include "units/buffs/buffable_object.h"
#include "units/combat/attackable.h"
#include "units/movement/moving_object.h"
#include "units/parts/interactive_object.h"
#include "units/parts/mono_holder.h"
#include "units/parts/standing_object.h"
#include "units/parts/unit_manager.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <vector>

namespace
{

// Units in a 12 by 12 field, each with four running buffs (a burn that
// ticks every frame, a poison by the second, a haste and a frost), and three
// auras that reach about a third of them each and refresh a slow every frame.
struct BuffedField
{
    explicit BuffedField(int count)
    {
        world = std::make_unique<qg::World>();
        scope = std::make_unique<qg::test::TestScope>(*world);
        units = std::make_unique<qg::UnitManager>(scope->level);
        scope->level.Provide<qg::UnitManager>(*units);
        using T = qg::SourceBuff::BuffTriggerType;
        auto burn = qg::test::Definition(T::TriggerOnUse, qg::BuffType::FireDot, 1e6f, 0.0f, 1e6f);
        burn->isContinuous = true;
        const std::vector<std::shared_ptr<qg::SourceBuff>> own = {
            burn,
            qg::test::Definition(T::TriggerOnUse, qg::BuffType::Vampire, 1e6f, 1.0f, 1e6f),
            qg::test::Definition(T::TriggerOnUse, qg::BuffType::Speed, 1e6f, 0.0f, 0.3f),
            qg::test::Definition(T::TriggerOnUse, qg::BuffType::Frost, 1e6f, 0.0f, 0.0f),
        };
        qg::GameObject* source = world->CreateObject("Source");
        auto* carrier = source->AddComponent<qg::BuffableObject>();
        for (const auto& d : own)
            carrier->AddSourceBuff(d);
        qg::Random rng(5);
        for (int i = 0; i < count; ++i)
        {
            qg::GameObject* o = world->CreateObject("Unit");
            o->GetTransform().SetPosition(qg::Vec3(rng.Range(0.0f, 12.0f), 0.0f, rng.Range(0.0f, 12.0f)));
            o->AddComponent<qg::InteractiveObject>();
            o->AddComponent<qg::MovingObject>();
            auto* life = o->AddComponent<qg::Attackable>();
            life->maxLife = life->curLife = 1e12f;
            auto* body = o->AddComponent<qg::StandingObject>();
            auto* buffs = o->AddComponent<qg::BuffableObject>();
            qg::MonoHolder::Of(*o)->Fill();
            body->StartUnit(); // registered with the unit registry, as its owner would
            buffed.push_back(buffs);
        }
        world->Step(1.0f / 30.0f);
        for (qg::BuffableObject* buffs : buffed)
            carrier->CheckSourceBuffByUse(*buffs);
        for (int i = 0; i < 3; ++i)
        {
            qg::GameObject* o = world->CreateObject("Aura");
            o->GetTransform().SetPosition(qg::Vec3(2.0f + 4.0f * float(i), 0.0f, 6.0f));
            auto* aura = o->AddComponent<qg::BuffableObject>();
            auto slow = qg::test::Definition(T::TriggerOnRange, qg::BuffType::Speed, 2.0f, 0.0f, -0.2f);
            slow->areaRange = 4.0f;
            aura->AddSourceBuff(slow);
            auras.push_back(aura);
        }
    }

    std::unique_ptr<qg::UnitManager> units;
    std::unique_ptr<qg::World> world;
    std::unique_ptr<qg::test::TestScope> scope;
    std::vector<qg::BuffableObject*> buffed;
    std::vector<qg::BuffableObject*> auras;
};

// One frame of the buff parts: every unit's buffs age and tick and the auras
// reach the units around them. Reports it as a share of a 30 Hz frame and
// the running buffs per unit.
void BM_BuffedUnits(benchmark::State& state)
{
    BuffedField field(int(state.range(0)));
    double total = 0.0;
    for (auto _ : state)
    {
        state.PauseTiming();
        field.world->Step(1.0f / 30.0f);
        state.ResumeTiming();
        auto start = std::chrono::steady_clock::now();
        for (qg::BuffableObject* aura : field.auras)
            aura->UpdateUnit();
        for (qg::BuffableObject* buffs : field.buffed)
            buffs->UpdateUnit();
        total += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    }
    size_t running = 0;
    for (qg::BuffableObject* buffs : field.buffed)
        running += buffs->ActiveBuffs().size();
    if (state.iterations() > 0)
    {
        state.counters["frame_ratio"] = total / double(state.iterations()) / 33333.0;
        state.counters["buffs_per_unit"] = double(running) / double(field.buffed.size());
    }
}
BENCHMARK(BM_BuffedUnits)->Arg(50)->Unit(benchmark::kMicrosecond);

} // namespace
