#pragma once

#include "engine/core/handle.h"
#include "engine/scene/component.h"

#include <vector>

namespace qg
{

class Attackable;
class GameObject;
class Light;
class MeshRenderer;

// The magic fountain of the act II boss level: the outro restores it, its
// thorns die, the quest object shows and the fountain's material blends in
// over four real seconds while its lamp brightens.
class FountainQuest : public Component
{
public:
    QG_COMPONENT(FountainQuest)

    Ref<MeshRenderer> fountainModel;
    std::vector<Ref<Attackable>> fountainThorns;
    Ref<GameObject> questCollider;
    float duration = 4.0f;

    void Start() override;
    void Update() override;
    void RemapReferences(const ObjectMap& map) override;

    void CompleteQuest();
    float Progress() const { return t; }

private:
    Ref<Light> lamp;
    bool animateMaterial = false;
    float t = 0.0f;
};

} // namespace qg
