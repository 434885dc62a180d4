#pragma once

#include "units/projectiles/projectile.h"

#include <string>

namespace qg
{

// Runs along the ground in its flight direction and leaves a pooled copy of
// spawnedObject every spawnInterval seconds; the line ends after
// maxLifeTime, or at once on the first tile of the scenery grid that cannot
// be reached. It passes through units.
class LineSpawnProjectile : public Projectile
{
public:
    QG_COMPONENT(LineSpawnProjectile)

    std::string spawnedObject; // full resource path of a pooled template
    float maxLifeTime = 4.0f;
    float spawnInterval = 0.4f;
    float spawnedLifeTime = 0.0f;

    float CurLifeTime() const { return curLifeTime; }

protected:
    void init() override;
    void WasFired() override;
    void updatePosition() override;
    void Activate(bool nowActive) override { setColliderEnabled(nowActive); }
    void HandleHitUnit() override {}

private:
    bool reachable(const Vec3& position) const;
    void spawn();

    float curLifeTime = 0.0f;
    float lastSpawned = 0.0f;
};

} // namespace qg
