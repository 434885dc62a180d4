#pragma once

#include "engine/core/handle.h"
#include "engine/scene/game_object.h"

#include <string>

namespace qg
{

class Context;
class LevelAbstract;
class LightTweener;

// The level's global light and the light that follows the hero, made in
// build step 19 from the level definition's light templates.
class LightManager
{
public:
    // Reaches the level's driver, hero and stand-ins through scope.
    explicit LightManager(const Context& scope) : scope(scope) {}

    void InitLights(const LevelAbstract& level);
    // Null when the level runs without that light.
    LightTweener* GlobalLight() const;
    LightTweener* PlayerLight() const;
    // Destroys both light objects at once.
    void Reset();

private:
    void initGlobalLight(const std::string& name);
    void initPlayerLight(const std::string& name);
    // Null only when no stand-in can be kept.
    const GameObject* lightTemplate(const std::string& name, bool player) const;

    const Context& scope;
    Ref<GameObject> globalLight;
    Ref<GameObject> playerLight;
};

} // namespace qg
