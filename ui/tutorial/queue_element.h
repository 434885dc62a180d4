#pragma once

#include "engine/core/routine.h"

namespace qg
{

// One element of the tutorial level's queue: a routine that runs to its end
// before the next element starts.
class QueueElement
{
public:
    virtual ~QueueElement() = default;
    virtual Routine Start() = 0;
};

// A pause of scaled game time between two lessons.
class WaitQueueElement : public QueueElement
{
public:
    explicit WaitQueueElement(float seconds) : time(seconds) {}

    float time = 0.0f;

    Routine Start() override;
};

} // namespace qg
