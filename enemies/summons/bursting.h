#pragma once

#include "engine/core/routine.h"
#include "engine/scene/component.h"

namespace qg
{

// A short-lived burst: it faces a random whole-degree heading and removes
// its object removeTime game seconds after its first frame.
class Bursting : public Component
{
public:
    QG_COMPONENT(Bursting)

    static constexpr float removeTime = 3.5f;

    void Start() override;
};

} // namespace qg
