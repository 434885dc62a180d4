#pragma once

#include "enemies/props/static_unit.h"
#include "engine/core/handle.h"

namespace qg
{

class FountainPole;
class ThornsBehaviour;

// The owner part of a thorn plant: a destructible static unit that only
// reacts to hits and dies.
class Thorns : public StaticUnit
{
public:
    QG_COMPONENT(Thorns)

    // The pole that offers a life once this plant dies; none for most plants.
    Ref<FountainPole> fountainPole;
    int sectionId = 0;

    void Awake() override;
    void Start() override { InitStart(); }
    void Update() override { updateParts(); }
    void OnDestroy() override;
    void RemapReferences(const ObjectMap& map) override;

    void InitStart() { startParts(); }
    // The last step of the behaviour's death: the pole offers its life.
    void HandleDeath();

    int SectionId() const { return sectionId; }
    void SetSectionId(int value) { sectionId = value; }
    ThornsBehaviour* Behaviour() const { return thornsBehaviour; }

private:
    ThornsBehaviour* thornsBehaviour = nullptr;
};

} // namespace qg
