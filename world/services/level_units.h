#pragma once

#include <memory>
#include <vector>

namespace qg
{

class GameObject;
class MonsterTemplate;

// What the level build and the lights ask of the level's unit registry. The
// registry provides it; the level driver hands it out through the level context.
class LevelUnits
{
public:
    using TemplateList = std::vector<std::shared_ptr<MonsterTemplate>>;

    // The hero's object; null before the hero is made.
    virtual GameObject* HeroObject() const = 0;
    // Takes the object made from the hero's template as the level's hero.
    virtual void TakeHero(GameObject& hero) = 0;
    virtual void SetTemplates(TemplateList value) = 0;
    // Hides the level's secret key in one breakable picked at random; none
    // when the level has no breakable.
    virtual void SpawnSecretKeyInDestructable() = 0;

protected:
    ~LevelUnits() = default;
};

} // namespace qg
