#pragma once

#include "units/buffs/source_buff.h"

#include <memory>

namespace qg::test
{

// A buff definition with the values tests and benchmarks vary.
inline std::shared_ptr<SourceBuff> Definition(SourceBuff::BuffTriggerType trigger, BuffType type,
                                              float lifeTime, float interval, float value)
{
    auto d = std::make_shared<SourceBuff>();
    d->triggerType = trigger;
    d->type = type;
    d->maxLifeTime = lifeTime;
    d->tickInterval = interval;
    d->value = value;
    return d;
}

} // namespace qg::test
