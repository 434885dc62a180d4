#pragma once

#include "enemies/enemy_behaviour.h"
#include "engine/core/handle.h"

#include <memory>

namespace qg
{

class GameObject;
class Transform;

// A chained ogre: it sleeps in the first pose of its chained clip and breaks
// free (birth) when the hero comes within reach, leaving its chains behind.
// Every later wake passes through birth again.
class OgreSlaveBehaviour : public EnemyBehaviour
{
public:
    QG_COMPONENT(OgreSlaveBehaviour)
    void RemapReferences(const ObjectMap& map) override;

    void AwakeUnit() override;
    void StartUnit() override;

    virtual void enterBirth();
    virtual void leaveBirth();
    bool ConditionForBirth() const;

    // The chains or pedestal, left where they stand when the ogre walks off.
    Ref<GameObject> slaveBase;
    float startDistance = 10.0f;
    // No hit reaction plays while set: from creation until birth is left.
    bool isBirthState = true;

    std::shared_ptr<State> birth;

protected:
    void onStateChangeHandler(State& oldState) override;

private:
    // Holds the model in the first pose of its chained clip.
    Routine holdChainedPose();

    Ref<GameObject> playerTransform;
};

} // namespace qg
