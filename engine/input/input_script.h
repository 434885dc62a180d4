#pragma once

#include "engine/input/input_event.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qg
{

class Input;

struct ScriptedInput
{
    int frame = 0;
    InputEvent event;
};

// Input for headless runs: a text of "FRAME EVENT..." lines replayed into the
// input at the start of the frames they name (frame 0 is the first frame).
//   12 touch down 0 200 150     touch move/up take the same finger and point
//   30 key down W               key up NAME
//   40 mouse move 640 360       mouse down/up 0|1|2
//   50 button down Action1      gamepad button down/up by name
//   60 stick 0.5 -1             gamepad left stick, x right, y up
// Blank lines and text after '#' are ignored; a wrong line is logged and skipped.
// The gamepad lines act on one scripted gamepad, attached before its first line.
class InputScript
{
public:
    static constexpr int GAMEPAD_ID = -1;

    // Logs and returns none when the file cannot be read.
    static std::optional<InputScript> Load(const std::string& path);
    static InputScript Parse(std::string_view text, std::string_view source = "input script");

    // Queues the events of that frame, in the order of their lines.
    void Feed(int frame, Input& input) const;

    const std::vector<ScriptedInput>& Events() const { return events; }
    // The frame of the last line; -1 when empty.
    int LastFrame() const { return events.empty() ? -1 : events.back().frame; }

private:
    std::vector<ScriptedInput> events; // by frame, then line
};

} // namespace qg
