/*
 * Turns the state of the level into touch and key events, one decision a frame. Step releases the
 * keys that are due, lets choose pick a target, and lets watchProgress react when the hero is
 * stuck. A sidestep, strike or steer then gives a direction on the ground, which pushStick
 * translates into finger movement. All timers are numbers of the shared frame counter, which only
 * Step advances, so waits are measured in calls of Step. Targets given up on go into a map with an
 * expiry frame, which choose consults through unreachable.
 */
#include "tests/play/scripted_player.h"

#include "core/context/scope.h"
#include "enemies/bosses/button_group.h"
#include "enemies/bosses/oger_lord_quest.h"
#include "enemies/bosses/trigger_zone.h"
#include "enemies/chest_quest.h"
#include "enemies/darkmage/boss_dark_mage_behaviour.h"
#include "enemies/darkmage/dark_mage_quest.h"
#include "enemies/traps/throw_towards_player.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/base/ui_root.h"
#include "game/game.h"
#include "game/level_manager.h"
#include "levels/level_progress.h"
#include "levels/quests/button.h"
#include "levels/quests/quest.h"
#include "levels/quests/quest_manager.h"
#include "ui/controls/joystick.h"
#include "ui/display/emblem_manager.h"
#include "ui/ingame_gui.h"
#include "units/camera/gameplay_cam.h"
#include "units/combat/attackable.h"
#include "units/hero/player.h"
#include "units/hero/player_attacking_object.h"
#include "units/loot/collectable.h"
#include "units/loot/destructable.h"
#include "units/movement/moving_object.h"
#include "units/parts/unit_manager.h"
#include "units/services/enemy_services.h"
#include "world/loot/inventory.h"
#include "world/terrain/terrain_manager.h"

#include <algorithm>
#include <array>
#include <limits>

namespace qg::play
{

namespace
{
// The same id goes into every touch event, so that down, move and up belong to one touch.
constexpr int FINGER = 7;
// How far from the stick's centre the finger is drawn for a direction of length one.
constexpr float STICK_PIXELS = 100.0f;
// Distances are measured on the ground plane, without height. A boss is noticed at twice this
// range, 18 units.
constexpr float FIGHT_RANGE = 9.0f;
constexpr float LOOT_RANGE = 10.0f;
constexpr float SWITCH_RANGE = 20.0f;
// Within this distance Step strikes, beyond it the hero walks. watchProgress uses the same limit
// to tell a fight from a walk that is stuck.
constexpr float REACH = 1.8f;
// Combo steps and tapKey name keys by their index here, so the order matters: the combo uses 0 and
// 1, the emblem 2.
constexpr std::array<Key, 3> ACTION_KEYS = {Key::J, Key::K, Key::L};

float flatDistance(const Vec3& a, const Vec3& b)
{
    return glm::length(Vec2(a.x - b.x, a.z - b.z));
}

Vec2 flatDirection(const Vec3& from, const Vec3& to)
{
    Vec2 d(to.x - from.x, to.z - from.z);
    float length = glm::length(d);
    // Points that coincide give a zero direction instead of a division by zero; pushStick answers
    // that by lifting the finger.
    return length > 1e-4f ? d / length : Vec2(0.0f);
}

bool alive(const GameObject& object)
{
    // An object without an Attackable counts as not alive.
    const Attackable* life = object.GetComponent<Attackable>();
    return object.ActiveInHierarchy() && life && life->IsAlive() && life->HasHealth();
}

// One step of the combo the player cycles through: a key, how many frames it
// is held, and the frames until the next step.
struct ComboStep
{
    // An index into ACTION_KEYS, not a Key.
    int key;
    int hold;
    // Counted from the release of the key, not from its press.
    int gap;
};
// Three quick strikes, a held heavy strike, a dash into a strike.
constexpr std::array<ComboStep, 6> COMBO = {
    {{0, 2, 7}, {0, 2, 7}, {0, 2, 10}, {0, 8, 14}, {1, 3, 4}, {0, 2, 14}}};
// Where the hero's strikes go: the way its body looks.
Vec3 facingOf(const Player& hero)
{
    const MovingObject* moving = hero.GetComponent<MovingObject>();
    return moving ? moving->LookDirection() : hero.GetTransform()->Forward();
}
} // namespace

ScriptedPlayer::ScriptedPlayer(Input& input) : input(input) {}

bool ScriptedPlayer::unreachable(const GameObject* object) const
{
    // Entries run out by themselves and are not erased: a target given up in frame 100 for 900
    // frames is skipped up to frame 999 and allowed again in frame 1000. The pointer serves only
    // as a key here.
    auto it = avoided.find(object);
    return it != avoided.end() && it->second > frame;
}

ScriptedPlayer::Target ScriptedPlayer::darkMageFight(World& world, const Vec3& hero)
{
    // Reset on every call, so that a mark from an earlier phase does not keep the mage out of the
    // ordinary search for enemies.
    shielded = nullptr;
    DarkMageQuest* director = world.FindObjectOfType<DarkMageQuest>();
    BossDarkMageBehaviour* mage = director ? director->darkMage.Get() : nullptr;
    if (!mage)
        return {};
    using Phase = DarkMageQuest::DarkMagePhase;
    if (director->phase == Phase::OnlyLaser || director->phase == Phase::SpawningHands)
    {
        // The hands of the phase first, the nearest of them; then the
        // kneeling mage.
        Target best;
        float bestDistance = std::numeric_limits<float>::max();
        if (mage->currentPhase)
            for (const Ref<GameObject>& hand : mage->currentPhase->minions)
                if (hand && alive(*hand) && !unreachable(hand.Get()))
                {
                    const Vec3 at = hand->GetTransform().Position();
                    if (float d = flatDistance(hero, at); d < bestDistance)
                    {
                        bestDistance = d;
                        best = Target{Aim::Strike, at, hand, "dark hand"};
                    }
                }
        // As long as one hand can be struck, the mage is left alone, even when vulnerable.
        if (best.aim != Aim::None)
            return best;
        if (mage->isVulnerable() && alive(*mage->GetGameObject()))
            return Target{Aim::Strike, mage->GetTransform()->Position(),
                          Ref<GameObject>(mage->GetGameObject()), "boss"};
        // No hand is left to strike and the mage cannot be struck now. The mark makes choose pass
        // over it among the enemies, while the empty target lets choose look for something else to
        // do.
        shielded = mage->GetGameObject();
        return {};
    }
    // In the remaining phases the empty target leaves the choice to the general rules.
    if (director->phase == Phase::DragonMelee)
        if (GameObject* wyrm = director->darkWyrm.Get(); wyrm && alive(*wyrm))
            return Target{Aim::Strike, wyrm->GetTransform().Position(), director->darkWyrm, "boss"};
    return {};
}

ScriptedPlayer::Target ScriptedPlayer::choose(World& world, const Vec3& hero)
{
    // The act IV fight goes by its own order.
    if (Target fight = darkMageFight(world, hero); fight.aim != Aim::None)
        return fight;
    UnitManager* units = Game::UnitManager();
    Target best;
    // Shared by all the groups below. Each group returns as soon as it has a target, so this is
    // still at its maximum when the next one begins, and nearness is compared only within a group.
    float bestDistance = std::numeric_limits<float>::max();
    auto consider = [&](GameObject& object, Aim aim, const char* what, float range)
    {
        const Vec3 at = object.GetTransform().Position();
        float d = flatDistance(hero, at);
        // Of two objects equally far off, the first one seen is kept.
        if (d > range || d >= bestDistance || unreachable(&object) || &object == shielded)
            return;
        bestDistance = d;
        // The text is more than a label: Step compares it with "enemy" and "boss" to fire the
        // emblem, to time out a fight and to put off clearing a prop. Changing the wording changes
        // the behaviour.
        best = Target{aim, at, Ref<GameObject>(&object), what};
    };

    // What is near and alive first.
    if (units)
        for (EnemyRoot* enemy : units->Enemies())
            if (enemy && alive(*enemy->GetGameObject()))
                consider(*enemy->GetGameObject(), Aim::Strike, enemy->isBoss ? "boss" : "enemy",
                         enemy->isBoss ? 2.0f * FIGHT_RANGE : FIGHT_RANGE);
    if (best.aim != Aim::None)
        return best;

    // Pick-ups lying about; those flying to the hero come by themselves.
    for (Collectable* item : world.FindObjectsOfType<Collectable>())
        if (!item->GetComponent<ThrowTowardsPlayer>())
            consider(*item->GetGameObject(), Aim::Walk, "pick-up", LOOT_RANGE);
    if (best.aim != Aim::None)
        return best;

    // Switches of a quest still open.
    for (Button* button : world.FindObjectsOfType<Button>())
        if (button->HasQuest() && !button->ButtonPressed() && !button->QuestCompleted())
            consider(*button->GetGameObject(), dynamic_cast<PushButton*>(button) ? Aim::Walk : Aim::Strike,
                     "switch", SWITCH_RANGE);
    if (best.aim != Aim::None)
        return best;

    // The act III arena: the wheels of its active set, then the cage key
    // brought to the elder dwarf.
    const float anywhere = std::numeric_limits<float>::max() / 2.0f;
    if (OgerLordQuest* arena = world.FindObjectOfType<OgerLordQuest>())
    {
        // Only the group on top of the stack is active. The test for an empty stack has to come
        // first, since top() may not be called on one.
        if (!arena->buttonGroups.empty() && arena->buttonGroups.top())
            for (const PartRef<ArenaButton>& wheel : arena->buttonGroups.top()->buttons)
                if (wheel && wheel.Owner() && !wheel->ButtonPressed() && !wheel->IsResetting())
                    consider(*wheel.Owner()->GetGameObject(), Aim::Strike, "arena wheel", anywhere);
        if (best.aim != Aim::None)
            return best;
        // Returned directly instead of through consider, so neither distance nor an entry in the
        // avoided map holds it back.
        if (arena->elderDwarfState != OgerLordQuest::ElderDwarfState::IsFree && arena->cageKey &&
            arena->cageKey->IsCarriedByPlayer() && arena->triggerZone)
            return Target{Aim::Walk, arena->triggerZone->GetTransform()->Position(),
                          Ref<GameObject>(arena->triggerZone->GetGameObject()), "the cage"};
    }

    // The chest once its keeper is down, and first whatever is alive near it.
    qg::LevelManager* endings = Game::LevelManager();
    if (ChestQuest* chest = world.FindObjectOfType<ChestQuest>())
        if (chest->IsKeeperDefeated() && endings && !endings->chestOpened)
        {
            // Nearness is measured from the chest, with one unit to spare beyond its own range.
            // The huge range given to consider means the hero may be anywhere.
            const Vec3 at = chest->GetTransform()->Position();
            if (units)
                for (EnemyRoot* enemy : units->Enemies())
                    if (enemy && alive(*enemy->GetGameObject()) &&
                        flatDistance(enemy->GetTransform()->Position(), at) < ChestQuest::enemyRange + 1.0f)
                        consider(*enemy->GetGameObject(), Aim::Strike, "enemy at the chest", 1e6f);
            if (best.aim != Aim::None)
                return best;
            return Target{Aim::Strike, at, Ref<GameObject>(chest->GetGameObject()), "chest"};
        }

    // The compass's goal while it lies ahead.
    if (qg::LevelProgress* progress = Game::LevelProgress())
        if (std::optional<Vec3> goal = progress->GetGoalPosition())
        {
            // Whether a route leads there is asked again now and then.
            if (frame - goalCheckFrame > 60 || flatDistance(*goal, checkedGoal) > 2.0f)
            {
                // A search may expand many cells, so its answer is kept for 60 frames, or until
                // the goal has moved more than 2 units. The starting values of both fields lie far
                // enough off to force a search the first time.
                goalReachable = !planner.Plan(hero, *goal).empty();
                goalCheckFrame = frame;
                checkedGoal = *goal;
            }
            // Within 5 units, or without a route, the compass has done its part and the wider
            // searches below take over.
            if (flatDistance(hero, *goal) > 5.0f && goalReachable)
                return Target{Aim::Walk, *goal, {}, "compass goal"};
        }

    // At the compass's end: what is left alive anywhere (a quest's kills, the
    // chest keeper, a boss), then whatever can be broken (a key may hide in it).
    if (units)
        for (EnemyRoot* enemy : units->Enemies())
            if (enemy && alive(*enemy->GetGameObject()))
                consider(*enemy->GetGameObject(), Aim::Strike, "enemy left", anywhere);
    // These targets are named "enemy left", so the time limit and the emblem in Step do not apply
    // until the enemy comes into FIGHT_RANGE and is called "enemy".
    if (best.aim != Aim::None)
        return best;
    // Then pick-ups and switches farther off (a boss's drop, an arena's buttons).
    for (Collectable* item : world.FindObjectsOfType<Collectable>())
        if (!item->GetComponent<ThrowTowardsPlayer>())
            consider(*item->GetGameObject(), Aim::Walk, "pick-up far off", anywhere);
    // As before, a PushButton is walked onto and other kinds are struck; only the range differs.
    for (Button* button : world.FindObjectsOfType<Button>())
        if (button->HasQuest() && !button->ButtonPressed() && !button->QuestCompleted())
            consider(*button->GetGameObject(), dynamic_cast<PushButton*>(button) ? Aim::Walk : Aim::Strike,
                     "switch far off", anywhere);
    if (best.aim != Aim::None)
        return best;
    if (units)
        for (Destructable* prop : units->Destructables())
            if (prop && prop->state == Destructable::DestructedState::normal &&
                prop->GetGameObject()->ActiveInHierarchy())
                consider(*prop->GetGameObject(), Aim::Strike, "breakable", anywhere);
    if (best.aim != Aim::None)
        return best;
    // Nothing else: towards the compass's goal, even without a known way.
    if (qg::LevelProgress* progress = Game::LevelProgress())
        if (std::optional<Vec3> goal = progress->GetGoalPosition(); goal && flatDistance(hero, *goal) > 2.0f)
            return Target{Aim::Walk, *goal, {}, "compass goal, no known way"};
    // Still empty here: with Aim::None, Step asks for no movement unless a sidestep is running.
    return best;
}

Vec3 ScriptedPlayer::steer(const Vec3& hero, const Target& target)
{
    // The straight way needs 0.6 units free to each side, so the hero's body is allowed for and
    // not just its centre.
    if (planner.LineIsWalkable(hero, target.at, 0.6f))
    {
        // An empty route makes the next blocked line plan afresh instead of following old
        // waypoints.
        route.clear();
        return target.at;
    }
    // A target that drifts up to 3 units does not cause a new plan at once; the limit of 90 frames
    // catches the rest.
    if (flatDistance(routeGoal, target.at) > 3.0f || frame - routeFrame > 90 || route.empty())
    {
        route = planner.Plan(hero, target.at);
        routeGoal = target.at;
        routeFrame = frame;
    }
    // Waypoints count as reached within 1.5 units. The last one is kept, because it is the target
    // itself and the code below needs something to head for.
    while (route.size() > 1 && flatDistance(hero, route.front()) < 1.5f)
        route.erase(route.begin());
    if (route.empty())
        return target.at;
    // The farthest of the next waypoints in a clear line.
    size_t pick = 0;
    // Looks no further than the waypoint at index 4. The first waypoint stays the choice when none
    // of the later ones is in a clear line.
    for (size_t i = 1; i < std::min<size_t>(route.size(), 5); ++i)
        if (planner.LineIsWalkable(hero, route[i], 0.6f))
            pick = i;
    return route[pick];
}

void ScriptedPlayer::tapKey(int key)
{
    // A key already down is not pressed a second time; its release frame stays as set.
    if (heldUntil.count(key))
        return;
    input.Queue(InputEvent::KeyDown(ACTION_KEYS[size_t(key)]));
    heldUntil[key] = frame + 2;
}

void ScriptedPlayer::keys()
{
    // erase hands back the next entry, so the iterator advances only in the other branch.
    for (auto it = heldUntil.begin(); it != heldUntil.end();)
        if (it->second <= frame)
        {
            input.Queue(InputEvent::KeyUp(ACTION_KEYS[size_t(it->first)]));
            it = heldUntil.erase(it);
        }
        else
            ++it;
}

void ScriptedPlayer::strike(const Vec3& hero, const Vec3& facing, const Target& target, Vec2& push)
{
    // Turn to the target first, then run the combo standing.
    const Vec2 toTarget = flatDirection(hero, target.at);
    // A facing straight up or down has no direction on the ground and cannot be normalised. The
    // zero vector then gives a dot product of 0, which counts as not yet turned.
    const Vec2 ahead =
        glm::length(Vec2(facing.x, facing.z)) > 1e-4f ? glm::normalize(Vec2(facing.x, facing.z)) : Vec2(0.0f);
    // A dot product of 0.85 is an angle of about 32 degrees. The hero does not turn while a key is
    // held, so a heavy strike is not disturbed by the stick.
    if (glm::dot(ahead, toTarget) < 0.85f && heldUntil.empty())
    {
        // Pressed against it the hero may not turn: a step back, then on again.
        if (++turnFrames > 20)
        {
            // The 21st frame of turning in a row sets up the step back. Step carries it out from
            // the next frame on, ahead of any strike.
            turnFrames = 0;
            sidestep = -toTarget;
            sidestepFrames = 12;
        }
        // The only place where push is set. In every other case it keeps the caller's zero, and
        // the hero stands still while striking.
        push = toTarget;
        return;
    }
    turnFrames = 0;
    // An emblem key still held delays the strike as well, since it sits in the same map.
    if (frame < nextStrikeFrame || !heldUntil.empty())
        return;
    // The counter runs on from one target to the next, and the remainder picks the step, so a new
    // fight goes on where the last one stopped.
    const ComboStep& step = COMBO[size_t(comboStep) % COMBO.size()];
    ++comboStep;
    input.Queue(InputEvent::KeyDown(ACTION_KEYS[size_t(step.key)]));
    heldUntil[step.key] = frame + step.hold;
    // For the held strike {0, 8, 14} pressed in frame 100, the release comes in frame 108 and the
    // next strike in frame 122 at the earliest.
    nextStrikeFrame = frame + step.hold + step.gap;
}

void ScriptedPlayer::pushStick(World& world, Vec2 direction)
{
    IngameGui* gui = Game::IngameGui();
    Joystick* stick = gui ? gui->OnScreenJoystick() : nullptr;
    GameObject* rig = world.Find("GameplayCam");
    // No direction, no stick or no camera rig all end the touch. The finger is lifted only if it
    // is down, so repeated calls queue nothing more.
    if (glm::length(direction) < 1e-3f || !stick || !stick->joystick || !rig)
    {
        if (fingerDown)
            input.Queue(InputEvent::TouchUp(FINGER, fingerAt));
        fingerDown = false;
        return;
    }
    if (!fingerDown)
    {
        // Without a root there is no way to find the stick on the screen. The finger stays up, and
        // the next call tries again.
        UiRoot* root = UiRoot::Find(stick->joystick->GetTransform());
        if (!root)
            return;
        stickCentre = root->WorldToScreen(stick->joystick->GetTransform()->Position());
        fingerAt = stickCentre;
        input.Queue(InputEvent::TouchDown(FINGER, fingerAt));
        fingerDown = true;
        // The touch begins at the centre of the stick; the drag follows in a later call.
        return;
    }
    // The stick's up is away from the camera on the ground.
    Vec3 look = rig->GetTransform().Forward();
    // Height is dropped, so the camera's tilt does not matter. With the camera looking along +x,
    // away is (1, 0) and screenRight is (0, -1). A direction of (1, 0) then gives (0, 1), and the
    // finger goes 100 pixels up from the centre.
    Vec2 away = glm::normalize(Vec2(look.x, look.z));
    Vec2 screenRight(away.y, -away.x);
    Vec2 to = stickCentre + Vec2(glm::dot(direction, screenRight), glm::dot(direction, away)) * STICK_PIXELS;
    // A finger put down while the stick was hidden never took it: lift it
    // and touch again.
    deadStickFrames = glm::length(stick->CurPosition()) < 0.1f ? deadStickFrames + 1 : 0;
    if (deadStickFrames > 3)
    {
        input.Queue(InputEvent::TouchUp(FINGER, fingerAt));
        fingerDown = false;
        deadStickFrames = 0;
        return;
    }
    // Shifts of half a pixel or less are not sent.
    if (glm::length(to - fingerAt) > 0.5f)
    {
        fingerAt = to;
        input.Queue(InputEvent::TouchMove(FINGER, fingerAt));
    }
}

void ScriptedPlayer::watchProgress(const Vec3& hero, const Target& target)
{
    // Progress is judged over spans of 45 frames, so a short halt does not count as being stuck.
    if (frame - lastCheckFrame < 45)
        return;
    // Walking (not striking in reach) and no headway: stuck.
    const bool walking =
        target.aim == Aim::Walk || (target.aim == Aim::Strike && flatDistance(hero, target.at) > REACH);
    // Less than 0.8 units in a span counts as stuck and more than 2 clears the count. Anything
    // between leaves the count as it is, so slow scraping along a wall does not wipe out earlier
    // attempts.
    if (walking && flatDistance(hero, lastCheck) < 0.8f)
    {
        ++sidesteps;
        // The old route led into this spot, so the next call of steer must not go on with it.
        route.clear();
        // A vase or a barrel in the way is broken; anything else is walked round.
        Destructable* prop = nearestBreakable(hero, 3.0f);
        // Odd attempts go for a prop within 3 units and even ones walk round, so a prop that does
        // not break cannot hold the hero for good.
        if (prop && sidesteps % 2 == 1)
        {
            clearing.Reset(prop->GetGameObject());
            clearingUntil = frame + 60;
        }
        else
        {
            Vec2 ahead = flatDirection(hero, target.at);
            // Mostly sideways and a little back. With ahead (1, 0) the first attempt gives (-0.3,
            // 1) and the second (-0.3, -1). The side changes after every two attempts from then
            // on.
            sidestep = (sidesteps % 4 < 2 ? 1.0f : -1.0f) * Vec2(-ahead.y, ahead.x) - 0.3f * ahead;
            sidestepFrames = 20;
        }
        // The eighth attempt gives the target up for 900 frames. The compass goal has no object
        // and so cannot be avoided this way.
        if (sidesteps >= 8 && target.object)
        {
            avoided[target.object.Get()] = frame + 900;
            sidesteps = 0;
        }
    }
    else if (!walking || flatDistance(hero, lastCheck) > 2.0f)
        sidesteps = 0;
    lastCheck = hero;
    lastCheckFrame = frame;
}

Destructable* ScriptedPlayer::nearestBreakable(const Vec3& hero, float range) const
{
    UnitManager* units = Game::UnitManager();
    Destructable* best = nullptr;
    // Starting from the range makes the one comparison below serve for both range and nearness; a
    // prop exactly at the range is left out.
    float bestDistance = range;
    if (units)
        for (Destructable* prop : units->Destructables())
            if (prop && prop->state == Destructable::DestructedState::normal &&
                prop->GetGameObject()->ActiveInHierarchy())
            {
                float d = flatDistance(hero, prop->GetTransform()->Position());
                if (d < bestDistance)
                {
                    bestDistance = d;
                    best = prop;
                }
            }
    return best;
}

void ScriptedPlayer::Step(World& world)
{
    ++frame;
    // Comes before the early return below, so keys are released on time during a cut scene too,
    // and before strike, which waits until no key is held.
    keys();
    // A gate that has opened or closed is noticed after 300 frames at the latest.
    if (frame % 300 == 0)
        planner.Forget();
    UnitManager* units = Game::UnitManager();
    Player* hero = units ? units->Hero() : nullptr;
    GameplayCam* cam = Game::GameplayCam();
    if (!Game::IsRunning() || !hero || (cam && cam->IsInCutScene()))
    {
        intent = "waiting";
        // A zero direction lifts the finger, so the hero does not run on after the wait with an
        // old touch.
        pushStick(world, Vec2(0.0f));
        return;
    }
    if (auto* attacker = hero->GetComponent<PlayerAttackingObject>())
        combos.insert(attacker->CurComboStateName());

    const Vec3 at = hero->GetTransform()->Position();
    Target target = choose(world, at);
    // The prop replaces the chosen target until it is broken or its 60 frames are over. A boss
    // takes precedence over it.
    if (GameObject* prop = clearing.Get(); prop && frame < clearingUntil && target.what != "boss")
    {
        const Destructable* part = prop->GetComponent<Destructable>();
        if (part && part->state == Destructable::DestructedState::normal)
            target = Target{Aim::Strike, prop->GetTransform().Position(), clearing, "clearing the way"};
    }
    intent = target.what;
    heroAt = at;
    targetAt = target.at;

    // A fight that makes no headway is left for a while (a bosses' excepted).
    if (target.object.Get() != engaged)
    {
        // Any change of target starts the clock anew, a prop being cleared included. The 1200
        // frames therefore apply to one unbroken fight.
        engaged = target.object.Get();
        engagedSince = frame;
    }
    else if (target.what == "enemy" && frame - engagedSince > 1200)
        avoided[engaged] = frame + 900;

    // Runs before the direction is chosen, so a sidestep it starts takes effect in this same
    // frame.
    watchProgress(at, target);
    // Standing on a walk target that stays (a trigger entered before it
    // could fire, a pick-up that is not taken): out and in again, then
    // leave it for a while.
    if (target.aim == Aim::Walk && flatDistance(at, target.at) < 1.0f)
    {
        if (++standingFrames > 60)
        {
            standingFrames = 0;
            // Leads away from the target. The small offset gives a direction even when the hero
            // stands exactly on the point: then it is (0.3, 0.7), scaled to length one.
            sidestep = flatDirection(target.at, at + Vec3(0.3f, 0.0f, 0.7f));
            sidestepFrames = 25;
            // The fourth time out puts the target aside for 900 frames. Without this the hero
            // would step in and out of a point that never reacts.
            if (++reentries >= 4 && target.object)
            {
                avoided[target.object.Get()] = frame + 900;
                reentries = 0;
            }
        }
    }
    else
        standingFrames = 0;
    Vec2 push(0.0f);
    // The order decides: a running sidestep overrides both fighting and walking, otherwise it
    // could not free a hero that is stuck.
    if (sidestepFrames > 0)
    {
        --sidestepFrames;
        // watchProgress stores a vector slightly longer than one; normalised, it pushes the stick
        // just as far as ordinary walking.
        push = glm::normalize(sidestep);
    }
    else if (target.aim == Aim::Strike && flatDistance(at, target.at) <= REACH)
        strike(at, facingOf(*hero), target, push);
    else if (target.aim != Aim::None)
        push = flatDirection(at, steer(at, target));
    // Called whatever was decided above, so that standing still also lifts the finger.
    pushStick(world, push);

    // The emblem in the slot goes off in a fight.
    if (target.what == "enemy" || target.what == "boss")
        if (EmblemManager* slot = world.FindObjectOfType<EmblemManager>())
            if (slot->StoredCount() > 0 && !slot->CountingDown() && heldUntil.empty())
            {
                // strike has already run in this frame. With no key held, the tap falls into a
                // pause of the combo and never lands on top of a strike.
                tapKey(2);
                // Counts the taps queued, whatever the game makes of them.
                ++emblems;
            }
}

std::string ScriptedPlayer::Describe() const
{
    // Cuts to whole units towards zero, so -0.5 is shown as 0.
    auto point = [](const Vec3& p)
    { return "(" + std::to_string(int(p.x)) + " " + std::to_string(int(p.z)) + ")"; };
    // The positions come from the last Step that chose a target. While the intent is "waiting"
    // they are older than the live values added below.
    std::string line = "hero " + point(heroAt) + " " + intent + " " + point(targetAt);
    if (IngameGui* gui = Game::IngameGui())
        if (Joystick* stick = gui->OnScreenJoystick())
            line += " stick " + std::to_string(stick->CurPosition().x) + "," +
                    std::to_string(stick->CurPosition().y);
    if (UnitManager* units = Game::UnitManager())
        if (Player* hero = units->Hero())
        {
            line += hero->ControlEnabled() ? " control" : " no-control";
            if (auto* attacker = hero->GetComponent<PlayerAttackingObject>())
                line += " combo " + attacker->CurComboStateName();
        }
    line += " finger " + std::to_string(fingerDown);
    if (UnitManager* units = Game::UnitManager())
        if (Player* hero = units->Hero())
            for (Attackable* a : units->getAllAttackablesInArea(hero->GetGameObject(), 4.0f))
                line += " attackable " + a->GetGameObject()->Name() + point(a->GetTransform()->Position()) +
                        " y " + std::to_string(a->GetTransform()->Position().y) +
                        (a->lowPriority ? " low" : "") + (a->IsAlive() ? "" : " dead");
    // Lists what is near the chest, dead ones marked, since living enemies there keep choose from
    // going for the chest itself.
    if (World* world = World::Current())
        if (ChestQuest* chest = world->FindObjectOfType<ChestQuest>())
            if (UnitManager* units = Game::UnitManager())
                for (EnemyRoot* enemy :
                     units->getAllEnemiesInArea(chest->GetGameObject(), ChestQuest::enemyRange))
                    line += " near chest " + enemy->GetGameObject()->Name() + " " +
                            point(enemy->GetTransform()->Position()) +
                            (alive(*enemy->GetGameObject()) ? "" : " dead");
    {
        Vec2 ahead = flatDirection(heroAt, targetAt);
        RaycastHit hit;
        // Half a unit up, so that the line passes above the ground the hero stands on.
        const Vec3 up(0.0f, 0.5f, 0.0f);
        if (Physics::Linecast(heroAt + up, heroAt + up + Vec3(ahead.x, 0.0f, ahead.y) * 2.0f, hit) &&
            hit.Object())
            line += " blocked by " + hit.Object()->Name() + " at " +
                    point(hit.Object()->GetTransform().Position());
        line += " height " + std::to_string(heroAt.y);
        if (UnitManager* units = Game::UnitManager())
            if (Player* hero = units->Hero())
                if (const MovingObject* moving = hero->GetComponent<MovingObject>())
                    line += " speed " + std::to_string(moving->CurrentSpeed()) + " dir " +
                            std::to_string(moving->CurrentDirection().x) + "," +
                            std::to_string(moving->CurrentDirection().z) +
                            (moving->IsWaiting() ? " waiting" : "") + (moving->IsPushed() ? " pushed" : "");
        line += " ahead";
        // Terrain heights at six points from 0.5 to 3 units ahead, cut to five characters:
        // 12.345678 is shown as 12.34. A sudden jump in the row points to a step or a ledge in the
        // way.
        for (int i = 1; i <= 6; ++i)
        {
            Vec3 p = heroAt + Vec3(ahead.x, 0.0f, ahead.y) * (0.5f * float(i));
            line +=
                " " + std::to_string(TerrainManager::Of(ScopeOf(World::Current())).HeightAt(p)).substr(0, 5);
        }
    }
    if (QuestManager* quests = Game::QuestManager())
        if (const QuestManager::QuestList* list = quests->Quests())
            for (const auto& quest : *list)
                line += " quest " + quest->ToString() +
                        (quest->HasGoalPosition() ? " goal " + point(quest->GoalPosition()) : "");
    // Nothing follows the word when the straight line was clear or no route was found.
    line += " route";
    for (const Vec3& p : route)
        line += " " + point(p);
    return line;
}

void ScriptedPlayer::Release()
{
    // Releases every held key at once, whether or not its frame has come.
    for (auto& [key, until] : heldUntil)
        input.Queue(InputEvent::KeyUp(ACTION_KEYS[size_t(key)]));
    // With the map empty and the finger marked as up, a second call queues nothing, and a later
    // Step starts with a new touch.
    heldUntil.clear();
    if (fingerDown)
        input.Queue(InputEvent::TouchUp(FINGER, fingerAt));
    fingerDown = false;
}

} // namespace qg::play
