/*
 * Keeps the level's lists of fighting units and uses them for spawning, grid blocking and target
 * searches. UpdateUnit runs spawnCheck at intervals, which turns templates near the hero into live
 * enemies and takes distant ones away, leaving their templates to spawn again. The lists hold
 * plain pointers that own nothing, so a part that was added must be removed before it is
 * destroyed, while the hero, the boss and the enemy layer are held through Ref. Searches for
 * targets walk the attackables, drop the dead, the asker and those out of range, then return the
 * rest or pick the one with the best score.
 */
#include "units/parts/unit_manager.h"

#include "core/context/context.h"
#include "core/context/scope.h"
#include "core/helpers/custom_time.h"
#include "core/helpers/general_helper.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/capsule_volume.h"
#include "engine/physics/collider.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "units/parts/breakable.h"
#include "units/parts/enemy_follower.h"
#include "units/parts/interactive_object.h"
#include "units/parts/life_target.h"
#include "units/parts/mono_holder.h"
#include "units/parts/standing_object.h"
#include "units/services/enemy_services.h"
#include "world/grid/grid_manager.h"
#include "world/monsters/monster_template.h"
#include "world/services/level_driver.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qg
{
namespace
{

// An item that is not listed changes nothing, so removing twice does no harm; the others keep
// their order.
template <class T> void eraseFirst(std::vector<T*>& list, const T* item)
{
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end())
        list.erase(it);
}

// A unit started twice is still listed once, so its removal leaves no stale
// entry behind.
template <class T> void addOnce(std::vector<T*>& list, T* item)
{
    if (std::find(list.begin(), list.end(), item) == list.end())
        list.push_back(item);
}

// A part without an InteractiveObject counts as living.
bool isDead(const Component& part)
{
    const InteractiveObject* io = part.GetComponent<InteractiveObject>();
    return io && io->currentAction == ActionState::Dead;
}

// Asks the model, because the answer is needed before a live copy exists.
bool templateIsBoss(const MonsterTemplate& monster)
{
    const EnemyRoot* e = monster.model ? monster.model->GetComponent<EnemyRoot>() : nullptr;
    return e && e->isBoss;
}

// Spares the square root, so limits must be squared too: 30 units are compared as 900.
float sqrDistance(const Vec3& a, const Vec3& b)
{
    Vec3 d = a - b;
    return glm::dot(d, d);
}
} // namespace

UnitManager::UnitManager(const Context& scope) : scope(scope) {}

UnitManager::~UnitManager() = default;

UnitManager* UnitManager::Of(const Component& part)
{
    return ScopeOf(part).Find<UnitManager>().Get();
}

void UnitManager::SetHero(GameObject* object)
{
    // The table reads the object's parts again: the hero may have gained some.
    MonoHolder* parts = object ? MonoHolder::Of(*object) : nullptr;
    if (parts)
        parts->Fill();
    // An object without a Player part clears both references, so hero and playerObject are set or
    // empty together.
    hero = parts ? parts->player : nullptr;
    playerObject = hero ? object : nullptr;
}

GameObject* UnitManager::HeroObject() const
{
    return playerObject.Get();
}

void UnitManager::TakeHero(GameObject& object)
{
    SetHero(&object);
}

Attackable* UnitManager::HeroAttackable() const
{
    // The part table is read at each call, so a changed attackable is seen at once.
    GameObject* object = hero ? playerObject.Get() : nullptr;
    MonoHolder* parts = object ? object->GetComponent<MonoHolder>() : nullptr;
    return parts ? parts->attackable.Get() : nullptr;
}

Transform* UnitManager::EnemyLayer()
{
    // The lookup by name runs only while the reference is empty, so a layer that has gone is
    // searched for again.
    if (!enemyCon.Get())
        if (World* world = World::Current())
            enemyCon = world->Find("Enemies");
    GameObject* layer = enemyCon.Get();
    return layer ? &layer->GetTransform() : nullptr;
}

void UnitManager::UpdateUnit()
{
    float now = CustomTime::RealtimeSinceStartup();
    // After a check at 10.0 the next one runs on the first call later than 10.5. The interval
    // counts from the actual check, so a late one is not made up for.
    if (now <= lastUpdate + SPAWN_CHECK_INTERVAL)
        return;
    spawnCheck();
    lastUpdate = now;
}

void UnitManager::spawnCheck()
{
    GameObject* heroObject = playerObject.Get();
    if (!heroObject)
        return;
    Vec3 heroPos = heroObject->GetTransform().Position();
    float spawnSqr = minDistanceToSpawnEnemies * minDistanceToSpawnEnemies;
    // The gap between the two limits stops enemies from coming and going at one border. With 30
    // and 50, a distance of 40 gives 1600, which is neither below 900 nor above 2500, so nothing
    // changes.
    float removeSqr = minDistanceToRemoveEnemies * minDistanceToRemoveEnemies;
    // Spawning may make units that leave the list when they die at once.
    spawnWalk.assign(templates.begin(), templates.end());
    for (const auto& monster : spawnWalk)
    {
        if (!monster)
            continue;
        // These spawn at whatever distance and are not removed for being far away.
        bool special = monster->isMiniBoss || templateIsBoss(*monster) || monster->isGatekeeper;
        if (!monster->spawned)
        {
            // Spawning measures to the placed position, while removal below measures to where the
            // enemy stands now.
            if (sqrDistance(heroPos, monster->position) < spawnSqr || special)
                SpawnFromTemplate(*monster);
            continue;
        }
        // A spawned monster whose object is gone stays marked as spawned, so this check does not
        // bring it back.
        GameObject* live = monster->spawnedObject.Get();
        if (live && !monster->persistent && !special &&
            sqrDistance(heroPos, live->GetTransform().Position()) > removeSqr)
            RemoveEnemy(*monster);
    }
    // Lets go of the shared templates but keeps the vector's memory for the next check.
    spawnWalk.clear();
}

GameObject* UnitManager::spawnObject(const GameObject& objectTemplate, const Vec3& position)
{
    World* world = World::Current();
    if (!world)
    {
        LogError("No world to spawn " + objectTemplate.Name() + " in");
        return nullptr;
    }
    return world->Instantiate(objectTemplate, position, YawRotation(45.0f), EnemyLayer());
}

void UnitManager::discardSpawn(GameObject& object)
{
    LogWarning("Spawned " + object.Name() + " lacks the part asked for; removed");
    Destroy(&object);
}

EnemyRoot* UnitManager::SpawnEnemy(const GameObject& objectTemplate, const Vec3& position)
{
    EnemyRoot* enemy = SpawnUnit<EnemyRoot>(objectTemplate, position);
    // The scale is 1 when no level driver is found.
    auto running = scope.Find<LevelDriver>();
    if (enemy && !enemy->isBoss)
        enemy->SetDifficultyScale(running ? running->Difficulty() : 1.0f);
    return enemy;
}

void UnitManager::SpawnFromTemplate(MonsterTemplate& monster)
{
    if (!monster.model)
    {
        LogWarning("Monster template without a model: " + monster.modelPath);
        return;
    }
    EnemyRoot* enemy = SpawnEnemy(*monster.model, monster.position);
    // Returning before spawned is set leaves the template waiting, so a later check tries again.
    if (!enemy)
        return;
    GameObject* object = enemy->GetGameObject();
    auto running = scope.Find<LevelDriver>();
    // Tested before a mini boss is flagged below, so a mini boss takes the difficulty scale unless
    // its model is already marked as a boss.
    if (!enemy->isBoss)
        enemy->SetDifficultyScale(running ? running->Difficulty() : 1.0f);
    MiniBossPart* config = object->GetComponent<MiniBossPart>();
    // On a boss level the mini boss mark is ignored: the enemy keeps its model's own isBoss and
    // loses its MiniBossPart in the else branch.
    const bool miniBoss = monster.isMiniBoss && !(running && running->IsBossLevel());
    if (miniBoss)
    {
        enemy->isBoss = true;
        if (!config)
        {
            LogWarning("Boss " + object->Name() + " has no MiniBossConfig applied! - adding default.");
            // Both the service and its callback may be absent; config then stays null and Init is
            // skipped.
            if (auto enemies = scope.Find<EnemyServices>(); enemies && enemies->addMiniBossConfig)
                config = enemies->addMiniBossConfig(*object);
        }
        if (config)
            config->Init();
    }
    else if (config)
        Destroy(config);
    // A mini boss passes false and stays where it was placed, while an enemy whose model is a boss
    // passes true and is moved to the marker.
    if (enemy->isBoss)
        makeBoss(*enemy, !miniBoss);
    else if (InteractiveObject* io = object->GetComponent<InteractiveObject>())
        if (Transform* model = io->Model())
        {
            // Only x is overwritten, with 1 or -1; y and z keep the model's scale. Bosses do not
            // reach this step, so they are not mirrored.
            Vec3 scale = model->LocalScale();
            scale.x = monster.mirrored ? -1.0f : 1.0f;
            model->SetLocalScale(scale);
        }
    enemy->sectionId = monster.sectionId;
    // A block the body already has is kept; the template's start block only fills a gap.
    if (StandingObject* body = object->GetComponent<StandingObject>())
        if (!body->GetMapBlock())
            body->SetMapBlock(monster.startBlock);
    if (InteractiveObject* io = object->GetComponent<InteractiveObject>())
    {
        monster.GetInventory();
        io->AddInventory(monster.inventory);
    }
    // The loot goes with the first spawn only.
    monster.inventory.reset();
    // These three fields change together here and in RemoveEnemy; spawnCheck relies on them to
    // choose between spawning and removing.
    monster.spawned = true;
    monster.spawnedObject = object;
    monster.spawnedEnemy = enemy;
}

void UnitManager::makeBoss(EnemyRoot& enemy, bool actBoss)
{
    // A later boss replaces the earlier one in this reference.
    boss = &enemy;
    // A mini boss fights where its level placed it; the marker is the act boss's.
    if (!actBoss)
        return;
    GameObject* object = enemy.GetGameObject();
    World* world = object->GetWorld();
    GameObject* marker = world ? world->Find("BossMarker") : nullptr;
    if (marker)
        object->GetTransform().SetPosition(marker->GetTransform().Position());
    else
        LogWarning("Cant find BossMarker for " + object->Name());
}

// The template stays in the list, so the monster returns once the hero is near its placed position
// again. Use removeFromSpawningObjects to end that.
void UnitManager::RemoveEnemy(MonsterTemplate& monster)
{
    if (GameObject* live = monster.spawnedObject.Get())
        Destroy(live);
    monster.spawned = false;
    monster.spawnedObject = nullptr;
    monster.spawnedEnemy = nullptr;
}

std::shared_ptr<MonsterTemplate> UnitManager::removeFromSpawningObjects(const GameObject* monster)
{
    auto it = std::find_if(templates.begin(), templates.end(),
                           [monster](const auto& t)
                           { return t && t->spawned && t->spawnedObject.Get() == monster; });
    if (it == templates.end())
        return nullptr;
    // Copied before the erase, so the template outlives its list entry and passes to the caller.
    std::shared_ptr<MonsterTemplate> found = *it;
    templates.erase(it);
    return found;
}

void UnitManager::AddToUnits(StandingObject* unit)
{
    if (!unit)
        return;
    addOnce(units, unit);
    // Enemies are listed twice, as units and as enemies. RemoveFromUnits asks Enemy() again, so
    // the root must still be reachable at that point.
    if (EnemyRoot* root = unit->Enemy())
        addOnce(enemies, root);
}

void UnitManager::RemoveFromUnits(StandingObject* unit)
{
    if (!unit)
        return;
    eraseFirst(units, unit);
    if (EnemyRoot* root = unit->Enemy())
        eraseFirst(enemies, root);
}

std::vector<Destructable*> UnitManager::Destructables() const
{
    std::vector<Destructable*> parts;
    parts.reserve(destructables.size());
    for (Breakable* d : destructables)
        parts.push_back(d->Part());
    return parts;
}

void UnitManager::addToAttackables(LifeTarget* obj)
{
    if (obj)
        addOnce(attackables, obj);
}

void UnitManager::removeFromAttackables(LifeTarget* obj)
{
    eraseFirst(attackables, obj);
}

void UnitManager::AddToDestructables(Breakable* d)
{
    if (d)
        addOnce(destructables, d);
}

void UnitManager::SpawnSecretKeyInDestructable()
{
    // With an empty list there is no index to draw.
    if (destructables.empty())
        return;
    destructables[size_t(Random::Global().Range(0, int(destructables.size())))]->TakeSecretKey();
}

void UnitManager::RemoveFromDestructables(Breakable* d)
{
    eraseFirst(destructables, d);
}

void UnitManager::clearAttackableFromAutoFollow(LifeTarget* clearTarget)
{
    if (!clearTarget)
        return;
    // Targets are compared by game object, because the follower points to a StandingObject and the
    // argument is a LifeTarget.
    const GameObject* cleared = clearTarget->Body().GetGameObject();
    // Stopping may change what follows; walk a copy.
    std::vector<LifeTarget*> current = attackables;
    for (LifeTarget* a : current)
    {
        EnemyFollower* follow = a->Body().GetComponent<EnemyFollower>();
        StandingObject* followed = follow ? follow->targetObject.Get() : nullptr;
        if (!followed || followed->GetGameObject() != cleared)
            continue;
        // Cleared before the stop, so whatever stopping sets off no longer finds the old target.
        follow->targetObject = nullptr;
        follow->stopAllMovement();
    }
}

void UnitManager::SetDifficulty(float difficultyScale)
{
    // Reaches the enemies listed now, bosses included; later spawns ask the level driver instead.
    for (EnemyRoot* enemy : enemies)
        enemy->SetDifficultyScale(difficultyScale);
}

void UnitManager::BlockAllUnitPositions()
{
    if (auto gm = scope.Find<GridManager>())
        for (StandingObject* unit : units)
            gm->BlockEachTile(unit);
}

void UnitManager::BlockAllUnitPositionsInRange(const Vec2& gridPos)
{
    auto gm = scope.Find<GridManager>();
    if (!gm)
        return;
    for (StandingObject* unit : units)
    {
        Vec2 d = unit->GridPos() - gridPos;
        // The limit is 24 squared. Offsets of 20 and 10 give 500 and are blocked; a unit exactly
        // 24 away gives 576 and is left out.
        if (glm::dot(d, d) < BLOCK_RANGE_SQR)
            gm->BlockEachTile(unit);
    }
}

float UnitManager::GetDistance(const Vec3& from, const LifeTarget& target)
{
    const Component& body = target.Body();
    // Height counts as well. A capsule of radius 0.5 whose centre is 5 away gives 4.5, and a point
    // inside the radius gives a negative distance, which passes any range of zero or more.
    float distance = glm::length(body.GetTransform()->Position() - from);
    // Round bodies are measured to their edge.
    if (const Collider* collider = body.GetComponent<Collider>())
        if (const CapsuleVolume* round = collider->AsCapsule())
            distance -= round->Radius();
    return distance;
}

std::vector<LifeTarget*> UnitManager::inArea(const GameObject* origin, float range, const Vec3& center,
                                             bool needHealth) const
{
    std::vector<LifeTarget*> found;
    for (LifeTarget* a : attackables)
    {
        const Component& body = a->Body();
        // A target exactly at range is kept.
        if (isDead(body) || body.GetGameObject() == origin || GetDistance(center, *a) > range)
            continue;
        if (needHealth && !a->HasHealth())
            continue;
        found.push_back(a);
    }
    return found;
}

namespace
{
std::vector<Attackable*> livesOf(const std::vector<LifeTarget*>& targets)
{
    std::vector<Attackable*> lives;
    lives.reserve(targets.size());
    for (LifeTarget* a : targets)
        lives.push_back(a->Life());
    return lives;
}
} // namespace

std::vector<Attackable*> UnitManager::Attackables() const
{
    // Unlike the area searches, this lists the dead too.
    return livesOf(attackables);
}

std::vector<Attackable*> UnitManager::getAllAttackablesInArea(const GameObject* origin, float range) const
{
    if (!origin)
        return {};
    return livesOf(inArea(origin, range, origin->GetTransform().Position(), true));
}

std::vector<Attackable*> UnitManager::getAllAttackablesInArea(const GameObject* origin, float range,
                                                              const Vec3& center) const
{
    // Here origin only names the unit to leave out and may be null, and targets without health are
    // included.
    return livesOf(inArea(origin, range, center, false));
}

std::vector<EnemyRoot*> UnitManager::getAllEnemiesInArea(const GameObject* origin, float range) const
{
    std::vector<EnemyRoot*> found;
    if (!origin)
        return found;
    // Attackables whose object has no EnemyRoot are passed over.
    for (LifeTarget* a : inArea(origin, range, origin->GetTransform().Position(), true))
        if (EnemyRoot* e = a->Body().GetComponent<EnemyRoot>())
            found.push_back(e);
    return found;
}

namespace
{
// Keeps the lowest score offered; a low-priority choice yields to any other.
struct BestPick
{
    LifeTarget* chosen = nullptr;
    float best = std::numeric_limits<float>::infinity();

    void Offer(LifeTarget& candidate, float score)
    {
        // The first candidate is taken whatever its score. A normal target scoring 5 replaces a
        // low-priority one scoring 3, and best then becomes 5. A tie between targets of equal
        // priority keeps the earlier one.
        if (!chosen || score < best || (chosen->IsLowPriority() && !candidate.IsLowPriority()))
        {
            chosen = &candidate;
            best = score;
        }
    }
    Attackable* Life() const { return chosen ? chosen->Life() : nullptr; }
};

Vec3 positionOf(const LifeTarget& c)
{
    return c.Body().GetTransform()->Position();
}

bool inSection(const Vec3& from, float originRot, float rangeInDegrees, const LifeTarget& c)
{
    Vec3 to = positionOf(c);
    Vec3 dir(to.x - from.x, 0.0f, to.z - from.z);
    // A target straight above or below has no flat direction, and normalizing a zero vector would
    // give no usable number, so its yaw is taken as 0.
    float yaw = glm::length(dir) > 0.0f ? YawOf(glm::normalize(dir)) : 0.0f;
    // The section is split evenly around originRot: with 90 degrees and a heading of 10, a yaw of
    // 50 differs by 40 and is inside, while 55 differs by 45 and is outside.
    return std::fabs(DeltaAngle(originRot, yaw)) < rangeInDegrees / 2.0f;
}

float turnTo(const Vec3& from, float originRot, const LifeTarget& c)
{
    // The sign is dropped, so left and right turns of the same size score alike.
    return std::fabs(DeltaAngle(originRot, GeneralHelper::GetYRotationFromPosToPos(from, positionOf(c))));
}
} // namespace

// Applies the same tests as inArea with needHealth, but without building a list. Origin must not
// be null, and fn must not add or remove attackables, since the live list is being walked.
template <class Fn> void UnitManager::forEachInArea(const GameObject* origin, float range, Fn&& fn) const
{
    Vec3 center = origin->GetTransform().Position();
    for (LifeTarget* a : attackables)
        if (!isDead(a->Body()) && a->Body().GetGameObject() != origin && !(GetDistance(center, *a) > range) &&
            a->HasHealth())
            fn(*a);
}

Attackable* UnitManager::GetAttackableInDirection(const GameObject* origin, float originRot,
                                                  float maxRange) const
{
    if (!origin)
        return nullptr;
    Vec3 from = origin->GetTransform().Position();
    BestPick pick;
    // The smallest turn wins over the full circle, however near or far the target is within
    // maxRange.
    forEachInArea(origin, maxRange, [&](LifeTarget& a) { pick.Offer(a, turnTo(from, originRot, a)); });
    return pick.Life();
}

// The unit of the section around originRot that scores lowest.
template <class Score>
Attackable* UnitManager::bestInSection(const GameObject* origin, float originRot, float rangeInDegrees,
                                       float maxRange, Score&& score) const
{
    if (!origin)
        return nullptr;
    Vec3 from = origin->GetTransform().Position();
    BestPick pick;
    forEachInArea(origin, maxRange,
                  [&](LifeTarget& a)
                  {
                      // The section only filters; the caller's score decides among those inside.
                      if (inSection(from, originRot, rangeInDegrees, a))
                          pick.Offer(a, score(from, a));
                  });
    return pick.Life();
}

Attackable* UnitManager::GetAttackableInDirectionSection(const GameObject* origin, float originRot,
                                                         float maxRange, float rangeInDegrees) const
{
    return bestInSection(origin, originRot, rangeInDegrees, maxRange,
                         [originRot](const Vec3& from, const LifeTarget& a)
                         { return turnTo(from, originRot, a); });
}

Attackable* UnitManager::getNearestAttackableInSectionOfCircle(const GameObject* origin, float originRot,
                                                               float rangeInDegrees, float maxRange) const
{
    // Scores by distance to the body's edge, so a large target can win over a small one whose
    // centre is nearer.
    return bestInSection(origin, originRot, rangeInDegrees, maxRange,
                         [](const Vec3& from, const LifeTarget& a) { return GetDistance(from, a); });
}

std::vector<StandingObject*> UnitManager::getAllUnitsInArea(const GameObject* origin, float range) const
{
    std::vector<StandingObject*> found;
    getAllUnitsInArea(origin, range, found);
    return found;
}

void UnitManager::getAllUnitsInArea(const GameObject* origin, float range,
                                    std::vector<StandingObject*>& found) const
{
    // Cleared before the null check, so a null origin gives an empty result and not the previous
    // one.
    found.clear();
    if (!origin)
        return;
    Vec3 from = origin->GetTransform().Position();
    for (StandingObject* unit : units)
    {
        // Unlike in isDead, a unit without an InteractiveObject is left out. Origin itself is not
        // excluded, and distance runs from centre to centre with no radius taken off.
        const InteractiveObject* io = unit->GetComponent<InteractiveObject>();
        if (io && io->currentAction != ActionState::Dead &&
            glm::length(unit->GetTransform()->Position() - from) <= range)
            found.push_back(unit);
    }
}

} // namespace qg
