/*
 * Writes the running game's state as plain text lines: the frame, the level with its seed, the
 * hero, the tutorial lesson and the living units. Small helpers format numbers, positions and life
 * in one way, so that lines from different dumps can be compared. StateDump builds the text and
 * WriteStateDump puts it into a file. Absent data is written as a fixed word or left out, which
 * lets a dump be taken outside a level too.
 */
#include "ui/state_dump.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "ui/ingame_gui.h"
#include "ui/tutorial/tutorial_controller.h"
#include "units/combat/attackable.h"
#include "units/hero/player.h"
#include "units/hero/player_moving_object.h"
#include "units/parts/action_state.h"
#include "units/parts/unit_manager.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <vector>

namespace qg
{

namespace
{
// Four decimals are always written, so 1.5 becomes 1.5000. snprintf cuts a longer text to the
// buffer and still terminates it.
std::string number(double value)
{
    char text[32];
    std::snprintf(text, sizeof(text), "%.4f", value);
    return text;
}

// A null transform gives the origin, 0.0000 three times, so the line keeps its number of columns.
std::string position(const Transform* t)
{
    Vec3 p = t ? t->Position() : Vec3(0.0f);
    return number(p.x) + " " + number(p.y) + " " + number(p.z);
}

// An object without an Attackable reads none, which keeps it apart from a life of 0.0000.
std::string life(const GameObject& object)
{
    const Attackable* a = object.GetComponent<Attackable>();
    return a ? number(a->CurLife()) : "none";
}
// The tutorial level's lesson on the panel and what it has taught so far.
std::string tutorialLine(const TutorialController* tutorial)
{
    // Indexed by the numeric value of currentTutorial, so the order has to follow that enum.
    static const char* const names[] = {"none",           "Joystick",    "Attack",     "Dash",
                                        "Skill",          "HeavyAttack", "JumpAttack", "Uppercut",
                                        "CircularAttack", "Chest",       "Compass",    "Emblem"};
    if (!tutorial)
        return "";
    // The cast turns a negative value into a very large one, so a single upper bound check below
    // covers both ends and prints a question mark.
    auto type = size_t(tutorial->currentTutorial);
    return std::string("tutorial lesson ") + (type < std::size(names) ? names[type] : "?") + " step " +
           std::to_string(tutorial->tutCurStep) + "/" + std::to_string(tutorial->tutMaxStep) + " queued " +
           std::to_string(tutorial->tutorials.size()) + " attack " +
           (tutorial->tutAttackIntroduced ? "shown" : "hidden") + " dash " +
           (tutorial->tutDashIntroduced ? "shown" : "hidden") + "\n";
}
} // namespace

std::string StateDump(const StateDumpSource& source)
{
    std::string out = "frame " + std::to_string(Time::FrameCount()) + "\n";
    // Outside a level the dump ends here, with the scene's name added if there is one.
    if (!source.levelRunning)
        return out + "level none" + (source.scene ? " scene " + *source.scene : "") + "\n";
    out += "level " + std::to_string(source.levelId) + " seed " + std::to_string(source.seed) + "\n";
    UnitManager* units = source.units;
    if (Player* hero = units ? units->Hero() : nullptr)
    {
        const GameObject& object = *hero->GetGameObject();
        const PlayerMovingObject* body = hero->movingObj;
        // The hero carries no energy yet.
        out += "hero position " + position(&object.GetTransform()) + " heading " +
               number(body ? body->CurrentWorldRotation() : 0.0f) + " life " + life(object) +
               " energy none body " + ActionStateName(hero->CurrentState()) + "\n";
    }
    else
        out += "hero none\n";
    // Only the tutorial level shows its lesson.
    out += tutorialLine(source.levelId == 0 ? source.tutorial : nullptr);
    // A separate vector, so the erasing and sorting below leave the unit manager's own list as it
    // is. Without a manager it is empty and no unit lines follow.
    std::vector<StandingObject*> live = units ? units->Units() : std::vector<StandingObject*>{};
    // Null entries have to go before the sort, whose comparison dereferences both pointers.
    std::erase_if(live, [](const StandingObject* u) { return !u || u->IsDead(); });
    // Ordering by id makes the output independent of the list's order: ids 7, 3, 5 are written as
    // 3, 5, 7.
    std::sort(live.begin(), live.end(),
              [](const StandingObject* a, const StandingObject* b) { return a->Id() < b->Id(); });
    for (const StandingObject* unit : live)
    {
        const GameObject& object = *unit->GetGameObject();
        out += "unit " + std::to_string(unit->Id()) + " " + object.Name() + " position " +
               position(&object.GetTransform()) + " life " + life(object) + "\n";
    }
    return out;
}

bool WriteStateDump(const std::string& path, const StateDumpSource& source)
{
    // Binary mode keeps line ends as single newline characters on Windows too, and trunc replaces
    // an earlier dump at the same path.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file)
        file << StateDump(source);
    // Tested after the output, so a file that did not open and a stream that failed while taking
    // the text both end in the same log message and a false result.
    if (!file)
    {
        LogError("Cannot write the state dump " + path);
        return false;
    }
    return true;
}

} // namespace qg
