#pragma once

#include "engine/core/handle.h"
#include "engine/scene/component.h"

#include <string>

namespace qg
{

class ClipPlayer;

// A captive dwarf of the act IV ending: the salvation cutscene frees it with
// an effect and its slowed "_salvation" clip.
class DarkMageDwarf : public Component
{
public:
    QG_COMPONENT(DarkMageDwarf)

    static constexpr float SALVATION_CLIP_SPEED = 0.2f;

    // The effect template (a path below "Models/").
    std::string salvationFX;
    Ref<ClipPlayer> ani;
    std::string salvationClipName;
    Ref<GameObject> fx;

    void Start() override;
    void RemapReferences(const ObjectMap& map) override;

    void Salvation();
    void StopFx();
};

} // namespace qg
