#pragma once

#include "engine/core/event.h"

namespace qg
{

class Statistic;
class Transform;

// What the level's parts ask of the running level's driver. The driver
// provides it in the level context, which exists only while a level runs.
class LevelDriver
{
public:
    virtual int LevelId() const = 0;
    virtual bool IsBossLevel() const = 0;
    // While the level is still being built behind the loading screen.
    virtual bool IsGeneratingLevel() const = 0;
    // The level's balance values; 1 without a balance record.
    virtual float Difficulty() const = 0;
    virtual float MobDensity() const = 0;
    virtual Statistic* LevelStatistic() const = 0;
    // The driver's own object, which carries the level's global light.
    virtual Transform& Root() const = 0;
    // Starts the level's music (the boss levels' intros do).
    virtual void PlayMusic() = 0;
    // Readies the level's music (the build's step 20).
    virtual void LoadMusic() = 0;
    // Applies the level screen's sleep time-out (the build's last step).
    virtual void ApplyScreenTimeout() = 0;
    // Raised once when play begins after the build.
    virtual Event<>& GameStarted() = 0;

protected:
    ~LevelDriver() = default;
};

} // namespace qg
