#pragma once

#include "engine/core/handle.h"
#include "engine/core/maths.h"
#include "engine/scene/game_object.h"
#include "world/services/level_units.h"

#include <memory>
#include <vector>

namespace qg
{

class Attackable;
class Breakable;
class Component;
class Context;
class Destructable;
class EnemyRoot;
class GridManager;
class LifeTarget;
class MonsterTemplate;
class Player;
class StandingObject;
class Transform;

// The level's registry of everything that fights: it spawns the placed
// monsters near the hero and removes them far from it, keeps the lists of
// units, enemies, attackables and breakables, re-blocks the walkability grid
// and answers the spatial questions of combat. Owned by the level driver.
class UnitManager final : public LevelUnits
{
public:
    static constexpr float SPAWN_CHECK_INTERVAL = 0.5f;
    static constexpr float BLOCK_RANGE_SQR = 576.0f;

    // Reads the level's driver and grid through the scope it serves.
    explicit UnitManager(const Context& scope);
    ~UnitManager();
    UnitManager(const UnitManager&) = delete;
    UnitManager& operator=(const UnitManager&) = delete;

    // The registry of the level the part runs in; null between levels.
    static UnitManager* Of(const Component& part);

    // Runs the spawn check every half second of the game clock.
    void UpdateUnit();

    // A copy of the template at the position, turned by 45 degrees, under the
    // "Enemies" object; its part of kind T, null when it has none.
    template <class T> T* SpawnUnit(const GameObject& objectTemplate, const Vec3& position)
    {
        GameObject* object = spawnObject(objectTemplate, position);
        T* part = object ? object->GetComponent<T>() : nullptr;
        // A copy nobody can reach would pile up with every retry.
        if (object && !part)
            discardSpawn(*object);
        return part;
    }
    // Unless a boss, the enemy is scaled to the game difficulty.
    qg::EnemyRoot* SpawnEnemy(const GameObject& objectTemplate, const Vec3& position);
    void RemoveEnemy(MonsterTemplate& monster);
    // Takes the spawned template of that live object out of the list.
    std::shared_ptr<MonsterTemplate> removeFromSpawningObjects(const GameObject* monster);

    Player* Hero() const { return hero.Get(); }
    // The object's Player part becomes the hero; none without one or with null.
    void SetHero(GameObject* object);
    GameObject* HeroObject() const override;
    void TakeHero(GameObject& hero) override;
    Attackable* HeroAttackable() const;
    qg::EnemyRoot* Boss() const { return boss.Get(); }
    const TemplateList& Templates() const { return templates; }
    void SetTemplates(TemplateList value) override { templates = std::move(value); }
    // The template waits to be spawned again like a placed one.
    void AddTemplate(std::shared_ptr<MonsterTemplate> monster) { templates.push_back(std::move(monster)); }
    void SpawnSecretKeyInDestructable() override;
    const std::vector<qg::EnemyRoot*>& Enemies() const { return enemies; }
    std::vector<Attackable*> Attackables() const;
    std::vector<Destructable*> Destructables() const;
    TemplateList& Revivables() { return revivables; }
    const std::vector<StandingObject*>& Units() const { return units; }
    // The "Enemies" object's transform; null when the scene has none.
    Transform* EnemyLayer();
    int EnemyStartCount() const { return int(templates.size()); }
    int GetId() { return enemyId++; }

    void AddToUnits(StandingObject* unit);
    void RemoveFromUnits(StandingObject* unit);
    void addToAttackables(LifeTarget* obj);
    void removeFromAttackables(LifeTarget* obj);
    void AddToDestructables(Breakable* d);
    void RemoveFromDestructables(Breakable* d);
    // Followers of a body of that attackable's object lose their target.
    void clearAttackableFromAutoFollow(LifeTarget* clearTarget);
    void SetDifficulty(float difficultyScale);

    void BlockAllUnitPositions();
    // Units closer than 24 cells to the given cell.
    void BlockAllUnitPositionsInRange(const Vec2& gridPos);

    std::vector<Attackable*> getAllAttackablesInArea(const GameObject* origin, float range) const;
    std::vector<Attackable*> getAllAttackablesInArea(const GameObject* origin, float range,
                                                     const Vec3& center) const;
    std::vector<qg::EnemyRoot*> getAllEnemiesInArea(const GameObject* origin, float range) const;
    Attackable* GetAttackableInDirection(const GameObject* origin, float originRot, float maxRange) const;
    Attackable* GetAttackableInDirectionSection(const GameObject* origin, float originRot, float maxRange,
                                                float rangeInDegrees) const;
    Attackable* getNearestAttackableInSectionOfCircle(const GameObject* origin, float originRot,
                                                      float rangeInDegrees, float maxRange) const;
    std::vector<StandingObject*> getAllUnitsInArea(const GameObject* origin, float range) const;
    // The same into found, which keeps its room between calls.
    void getAllUnitsInArea(const GameObject* origin, float range, std::vector<StandingObject*>& found) const;

    float minDistanceToSpawnEnemies = 30.0f;
    float minDistanceToRemoveEnemies = 50.0f;

private:
    GameObject* spawnObject(const GameObject& objectTemplate, const Vec3& position);
    static void discardSpawn(GameObject& object);
    void spawnCheck();
    void SpawnFromTemplate(MonsterTemplate& monster);
    // The enemy becomes the boss; an act boss also goes to the level's "BossMarker".
    void makeBoss(qg::EnemyRoot& enemy, bool actBoss);
    static float GetDistance(const Vec3& from, const LifeTarget& target);
    std::vector<LifeTarget*> inArea(const GameObject* origin, float range, const Vec3& center,
                                    bool needHealth) const;
    // Calls fn on each living attackable with health within range of origin, in registry order.
    template <class Fn> void forEachInArea(const GameObject* origin, float range, Fn&& fn) const;
    template <class Score>
    Attackable* bestInSection(const GameObject* origin, float originRot, float rangeInDegrees, float maxRange,
                              Score&& score) const;

    const Context& scope;
    int enemyId = 1;
    TemplateList templates;
    TemplateList spawnWalk; // the spawn check's copy of templates, kept for its room
    std::vector<StandingObject*> units;
    std::vector<qg::EnemyRoot*> enemies;
    std::vector<LifeTarget*> attackables;
    std::vector<Breakable*> destructables;
    TemplateList revivables;
    Ref<Player> hero;
    Ref<GameObject> playerObject;
    Ref<GameObject> enemyCon;
    float lastUpdate = 0.0f;
    Ref<qg::EnemyRoot> boss;
};

} // namespace qg
