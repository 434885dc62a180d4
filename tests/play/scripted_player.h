#pragma once

#include "engine/core/handle.h"
#include "engine/core/maths.h"
#include "tests/play/route_planner.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace qg
{
class Destructable;
class GameObject;
class Input;
class World;
} // namespace qg

namespace qg::play
{

// A player for headless runs. Each frame it reads the running level (the
// hero, the units near it, pick-ups, switches, the chest and the compass's
// goal) and answers through the game's own input: a finger on the on-screen
// stick to walk, and the attack, dash and emblem keys to fight with the
// hero's combos.
class ScriptedPlayer
{
public:
    explicit ScriptedPlayer(Input& input);

    // Decides and queues the input of the next frame.
    void Step(World& world);
    // Lets go of the stick and every key.
    void Release();

    // What the player is doing now, for failure messages.
    const std::string& Intent() const { return intent; }
    // One line on the hero, its target and the route.
    std::string Describe() const;
    // The combo states the hero's strikes went through.
    const std::set<std::string>& CombosSeen() const { return combos; }
    int EmblemsUsed() const { return emblems; }

private:
    enum class Aim
    {
        None,
        Walk,   // walk onto the point
        Strike, // walk up to it and strike
    };
    struct Target
    {
        Aim aim = Aim::None;
        Vec3 at{0.0f};
        Ref<GameObject> object;
        std::string what;
    };

    Target choose(World& world, const Vec3& hero);
    Target darkMageFight(World& world, const Vec3& hero);
    Vec3 steer(const Vec3& hero, const Target& target);
    void strike(const Vec3& hero, const Vec3& facing, const Target& target, Vec2& push);
    void pushStick(World& world, Vec2 worldDirection);
    void tapKey(int key);
    void keys();
    bool unreachable(const GameObject* object) const;
    void watchProgress(const Vec3& hero, const Target& target);
    Destructable* nearestBreakable(const Vec3& hero, float range) const;

    Input& input;
    RoutePlanner planner;
    std::string intent;
    Vec3 heroAt{0.0f};
    Vec3 targetAt{0.0f};
    std::set<std::string> combos;
    int emblems = 0;
    int frame = 0;

    // The route to the current target, planned again when it moves away.
    std::vector<Vec3> route;
    Vec3 routeGoal{1e9f};
    int routeFrame = -1000;

    // The stick's finger.
    bool fingerDown = false;
    Vec2 fingerAt{0.0f};
    Vec2 stickCentre{0.0f};
    int deadStickFrames = 0;

    // Whether the compass's goal can be walked to, as last asked.
    bool goalReachable = true;
    int goalCheckFrame = -1000;
    Vec3 checkedGoal{1e9f};

    // Keys held and the frame to let each go; one combo step at a time.
    std::map<int, int> heldUntil;
    int nextStrikeFrame = 0;
    int comboStep = 0;
    int turnFrames = 0;

    // Getting stuck: the place a while ago and the frames left of a sidestep.
    Vec3 lastCheck{1e9f};
    int lastCheckFrame = 0;
    int sidestepFrames = 0;
    Vec2 sidestep{0.0f};
    int sidesteps = 0;
    int standingFrames = 0;
    int reentries = 0;
    // A breakable in the way, struck until then.
    Ref<GameObject> clearing;
    int clearingUntil = 0;
    // Targets given up on for a while: object slot and the frame it may be tried again.
    std::map<const GameObject*, int> avoided;
    const GameObject* engaged = nullptr;
    int engagedSince = 0;
    // The act IV mage while its shield is up: never struck then.
    const GameObject* shielded = nullptr;
};

} // namespace qg::play
