/*
 * Reads timed input lines from text and replays them into an Input. Load reads a whole file and
 * passes it to Parse, which strips comments, splits lines into words, builds events through
 * parseEvent and sorts them by frame; a bad line is logged and skipped. Feed queues the events of
 * exactly one frame, so it has to be called for each frame number, ahead of the Update that should
 * see them.
 */
#include "engine/input/input_script.h"

#include "engine/core/log.h"
#include "engine/input/ignore_case.h"
#include "engine/input/input.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace qg
{

namespace
{
// The views point into the text of line and must not outlive it. A carriage return counts as a
// blank, so files with Windows line endings parse the same although they are opened in binary
// mode.
std::vector<std::string_view> words(std::string_view line)
{
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < line.size())
    {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
            ++i;
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
            ++i;
        // Trailing blanks leave start equal to i, and no empty word is added.
        if (i > start)
            out.push_back(line.substr(start, i - start));
    }
    return out;
}

template <class T> bool number(std::string_view text, T& out)
{
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // The whole word must be used up, so 12x is refused although from_chars reads 12 from it.
    // Values out of range for T fail through ec.
    return ec == std::errc() && ptr == end;
}

bool point(const std::vector<std::string_view>& w, size_t at, Vec2& out)
{
    // The exact size rejects surplus words and, being tested first, guards the two index accesses.
    return w.size() == at + 2 && number(w[at], out.x) && number(w[at + 1], out.y);
}

// The event of one line without its frame number, or an error text.
std::optional<InputEvent> parseEvent(const std::vector<std::string_view>& w, std::string& error)
{
    // w[0] is the frame number that Parse has already checked. A missing kind or action becomes
    // empty text, which matches none of the words below.
    std::string_view kind = w.size() > 1 ? w[1] : "";
    std::string_view action = w.size() > 2 ? w[2] : "";
    bool down = EqualsIgnoringCase(action, "down");
    bool up = EqualsIgnoringCase(action, "up");
    if (EqualsIgnoringCase(kind, "touch"))
    {
        int finger = 0;
        Vec2 p;
        // In "10 touch down 0 320 240" the finger is w[3] and the point starts at w[4], six words
        // in all.
        if (w.size() < 4 || !number(w[3], finger) || !point(w, 4, p))
        {
            error = "touch needs down, move or up, a finger and a point";
            return std::nullopt;
        }
        if (down)
            return InputEvent::TouchDown(finger, p);
        if (up)
            return InputEvent::TouchUp(finger, p);
        if (EqualsIgnoringCase(action, "move"))
            return InputEvent::TouchMove(finger, p);
        error = "touch needs down, move or up";
        return std::nullopt;
    }
    if (EqualsIgnoringCase(kind, "key"))
    {
        // The size is tested before w[3] is read; a wrong word count and an unknown key name share
        // one error.
        std::optional<Key> key = w.size() == 4 ? KeyFromName(w[3]) : std::nullopt;
        if (!key || !(down || up))
        {
            error = "key needs down or up and a key name";
            return std::nullopt;
        }
        return down ? InputEvent::KeyDown(*key) : InputEvent::KeyUp(*key);
    }
    if (EqualsIgnoringCase(kind, "mouse"))
    {
        Vec2 p;
        // A move with a bad point falls through to the button test, which fails because the action
        // is neither down nor up, and so reaches the error.
        if (EqualsIgnoringCase(action, "move") && point(w, 3, p))
            return InputEvent::MouseMove(p);
        int button = -1;
        if ((down || up) && w.size() == 4 && number(w[3], button) && button >= 0 &&
            button < Input::MOUSE_BUTTONS)
            return down ? InputEvent::MouseDown(button) : InputEvent::MouseUp(button);
        error = "mouse needs move and a point, or down or up and a button 0 to 2";
        return std::nullopt;
    }
    if (EqualsIgnoringCase(kind, "button"))
    {
        std::optional<GamepadButton> button = w.size() == 4 ? GamepadButtonFromName(w[3]) : std::nullopt;
        if (!button || !(down || up))
        {
            error = "button needs down or up and a gamepad button name";
            return std::nullopt;
        }
        // Scripted buttons and sticks all go to the single pad GAMEPAD_ID, which Parse attaches.
        return down ? InputEvent::GamepadButtonDown(InputScript::GAMEPAD_ID, *button)
                    : InputEvent::GamepadButtonUp(InputScript::GAMEPAD_ID, *button);
    }
    if (EqualsIgnoringCase(kind, "stick"))
    {
        Vec2 p;
        // A stick line has no action word: in "5 stick 0 1" the point already starts at w[2].
        if (!point(w, 2, p))
        {
            error = "stick needs x and y";
            return std::nullopt;
        }
        return InputEvent::GamepadStick(InputScript::GAMEPAD_ID, p);
    }
    error = "unknown event";
    return std::nullopt;
}
} // namespace

std::optional<InputScript> InputScript::Load(const std::string& path)
{
    std::error_code ec;
    // On some platforms a folder opens like a file and fails only when read, so it is ruled out
    // first. With ec the call does not throw, and a missing path goes on to the open error below.
    if (std::filesystem::is_directory(path, ec))
    {
        LogError("Cannot read the input script " + path + ": it is a folder");
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file)
    {
        LogError("Cannot read the input script " + path);
        return std::nullopt;
    }
    std::stringstream text;
    text << file.rdbuf();
    // Tests file and not text: an empty file sets the fail bit on text only, and still loads as a
    // script without events.
    if (file.bad())
    {
        LogError("Cannot read the input script " + path + ": the read failed");
        return std::nullopt;
    }
    InputScript script = Parse(text.str(), path);
    LogMessage("Input script " + path + ": " + std::to_string(script.events.size()) + " events up to frame " +
               std::to_string(script.LastFrame()));
    return script;
}

InputScript InputScript::Parse(std::string_view text, std::string_view source)
{
    InputScript script;
    int lineNumber = 0;
    bool padAttached = false;
    while (!text.empty())
    {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without a newline leaves npos, which ends the loop after this pass.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Counted before blank and comment lines are skipped, so warnings give the line's real
        // position in the source.
        ++lineNumber;
        line = line.substr(0, line.find('#'));
        std::vector<std::string_view> w = words(line);
        if (w.empty())
            continue;
        std::string error;
        int frame = -1;
        std::optional<InputEvent> event;
        // A negative frame is refused here, and parseEvent runs only once the frame is valid.
        if (!number(w[0], frame) || frame < 0)
            error = "the line must start with a frame number";
        else
            event = parseEvent(w, error);
        if (!event)
        {
            LogWarning(std::string(source) + " line " + std::to_string(lineNumber) + ": " + error +
                       ", skipped");
            continue;
        }
        // Input drops button and stick events for an unknown device, so these kinds need a pad
        // attached first.
        bool padEvent = event->type == InputEventType::GamepadButtonDown ||
                        event->type == InputEventType::GamepadButtonUp ||
                        event->type == InputEventType::GamepadStick;
        if (padEvent && !padAttached)
        {
            // At frame 0, so that the pad is known however the lines are ordered.
            script.events.push_back({0, InputEvent::GamepadAttached(GAMEPAD_ID, "Scripted gamepad")});
            padAttached = true;
        }
        script.events.push_back({frame, std::move(*event)});
    }
    // The sort must be stable: events of one frame keep their written order, and the attach event
    // stays ahead of pad events that are also at frame 0.
    std::stable_sort(script.events.begin(), script.events.end(),
                     [](const ScriptedInput& a, const ScriptedInput& b) { return a.frame < b.frame; });
    return script;
}

void InputScript::Feed(int frame, Input& input) const
{
    // The binary search depends on the order made by Parse. No position is remembered, so feeding
    // the same frame twice queues its events twice, and a frame that is passed over loses its
    // events.
    auto first = std::lower_bound(events.begin(), events.end(), frame,
                                  [](const ScriptedInput& e, int f) { return e.frame < f; });
    for (auto it = first; it != events.end() && it->frame == frame; ++it)
        input.Queue(it->event);
}

} // namespace qg
