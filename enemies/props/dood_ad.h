#pragma once

#include "engine/core/handle.h"
#include "engine/scene/component.h"

namespace qg
{

class StandingObject;

// A prop that blocks the grid tiles under its body from its first frame
// until it goes.
class DoodAd : public Component
{
public:
    QG_COMPONENT(DoodAd)

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Ref<StandingObject> standingObject;
};

} // namespace qg
