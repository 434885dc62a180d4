#pragma once

#include "engine/core/routine.h"
#include "units/services/enemy_services.h"

#include <optional>

namespace qg
{

class EnemyBehaviour;
class FollowBehaviour;

// The root part of an enemy unit: it drives the unit's parts in a fixed
// order, strips the unit down to a body when it dies and carries the flags
// other parts read.
class Enemy : public EnemyRoot
{
public:
    QG_COMPONENT(Enemy)
    Enemy() { removeScriptsOnDead = true; }

    void Awake() override;
    void Start() override { InitStart(); }
    void Update() override;
    void OnDestroy() override;

    // The unit's first frame: the hero becomes the target, the parts start.
    void InitStart();
    // The last step of the decision machine's death.
    void EnterDeath();
    void SetDifficultyScale(float scale) override;
    // The model's shared material takes "VertexLit" at quality Low, else the
    // outlined shader; nothing without a skinned model.
    void SwapShader();
    void SwapShader(bool lowQuality);
    float DifficultyScale() const override { return difficultyScale.value_or(1.0f); }

    bool IsAlive() const { return !isDead; }
    bool IsDead() const { return isDead; }
    bool WasSpawnedByMobSpawner() const;
    int ExperiencePoints() const { return WasSpawnedByMobSpawner() ? 0 : 100; }
    int SectionId() const { return sectionId; }
    MonoHolder* Components() const { return monoHolder; }
    // False when the unit lacks a part the root drives; it then stands still.
    bool Driven() const { return driven; }

    bool isDroppingObjects = true;
    bool removeColliderOnDeath = true;

private:
    // Every script part but the body's movement, the root, the part table
    // and the hit effects goes at the end of the frame; the body moves under
    // "DeadEnemies".
    void removeAllScripts();
    Routine destroyControllerLater();
    bool hasNeededParts();

    FollowBehaviour* follow = nullptr;
    EnemyBehaviour* behaviour = nullptr;
    bool isDead = false;
    bool driven = false;
    std::optional<float> difficultyScale;
};

} // namespace qg
