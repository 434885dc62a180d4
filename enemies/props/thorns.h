#pragma once

#include "enemies/props/static_unit.h"

namespace qg
{

class ThornsBehaviour;

// The owner part of a thorn plant: a destructible static unit that only
// reacts to hits and dies.
class Thorns : public StaticUnit
{
public:
    QG_COMPONENT(Thorns)

    int sectionId = 0;

    void Awake() override;
    void Start() override { InitStart(); }
    void Update() override { updateParts(); }
    void OnDestroy() override;

    void InitStart() { startParts(); }
    // The last step of the behaviour's death.
    void HandleDeath();

    int SectionId() const { return sectionId; }
    void SetSectionId(int value) { sectionId = value; }
    ThornsBehaviour* Behaviour() const { return thornsBehaviour; }

private:
    ThornsBehaviour* thornsBehaviour = nullptr;
};

} // namespace qg
