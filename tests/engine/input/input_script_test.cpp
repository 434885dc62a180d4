/*
 * Checks input scripts at three levels: text parsed into events in frame order, a file replayed
 * through InputSystem into a stepped World, and the built game run as a child process with a
 * script on its command line. The last two read the same fixture file, so an edit to it shifts the
 * frames and the event count they expect. A bad line costs a warning and is skipped, while a file
 * that cannot be read is an error.
 */
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/input/input_system.h"
#include "engine/scene/world.h"
#include "support/game_binary.h"
#include "test_paths.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

using namespace qg;

namespace
{
const std::string WALK = std::string(QG_FIXTURES) + "/input/walk_and_strike.txt";

// Holds the exit code and the text of one run. The status is -1 if the pipe could not be opened or
// the process did not exit normally.
struct RunResult
{
    int status;
    std::string output;
};

RunResult runGame(const std::string& arguments)
{
    // Joins the error stream to the output, so messages are found whichever stream they were
    // written to.
    std::string command = std::string(GameBinary()) + " " + arguments + " 2>&1";
    RunResult result{-1, {}};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return result;
    std::array<char, 512> buffer;
    // Reads to the end before closing, since a child with much to print would otherwise stall on a
    // full pipe or fail to write. Lines longer than the buffer arrive in pieces and are joined
    // again here.
    while (fgets(buffer.data(), int(buffer.size()), pipe))
        result.output += buffer.data();
    int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}
} // namespace

TEST(InputScript, ReadsEveryKindOfLineInFrameOrder)
{
    InputScript script = InputScript::Parse("3 key down Escape\n"
                                            "0 touch down 2 10.5 20\n"
                                            "  # comment only\n"
                                            "\n"
                                            "1 mouse move 5 6\r\n"
                                            "1 mouse up 2\n"
                                            "2 button down DPadUp\n"
                                            "2 stick -0.5 1\n"
                                            "3 touch up 2 11 20\n");
    const auto& events = script.Events();
    // Seven lines give an event each, and the use of the pad adds one for attaching it. The
    // comment and the blank line give none.
    ASSERT_EQ(events.size(), 8u);
    // The scripted pad is attached at frame 0 ahead of its first line.
    EXPECT_EQ(events[0].event.type, InputEventType::TouchDown);
    EXPECT_EQ(events[0].event.id, 2);
    EXPECT_EQ(events[0].event.value, Vec2(10.5f, 20.0f));
    EXPECT_EQ(events[1].event.type, InputEventType::GamepadAttached);
    EXPECT_EQ(events[1].event.id, InputScript::GAMEPAD_ID);
    EXPECT_EQ(events[2].event.type, InputEventType::MouseMove);
    EXPECT_EQ(events[3].event.type, InputEventType::MouseUp);
    EXPECT_EQ(events[3].event.id, 2);
    EXPECT_EQ(events[4].event.button, GamepadButton::DPadUp);
    EXPECT_EQ(events[5].event.value, Vec2(-0.5f, 1.0f));
    EXPECT_EQ(events[6].frame, 3);
    EXPECT_EQ(events[6].event.key, Key::Escape) << "lines of one frame keep their order";
    EXPECT_EQ(events[7].event.type, InputEventType::TouchUp);
    EXPECT_EQ(script.LastFrame(), 3);
}

TEST(InputScript, WrongLinesAreNamedAndSkipped)
{
    const char* bad[] = {
        "key down W",     "-1 key down W",    "4x key down W",     "2 key press W",      "2 key down Hyper",
        "2 key down",     "2 touch down 0 1", "2 touch tap 0 1 2", "2 touch down a 1 2", "2 mouse down 3",
        "2 mouse move 1", "2 button down Z",  "2 stick 1",         "2 stick 1 2 3",      "2 jump",
    };
    for (const char* line : bad)
    {
        LogCapture log;
        InputScript script = InputScript::Parse(std::string("1 key down A\n") + line + "\n", "test.txt");
        EXPECT_EQ(script.Events().size(), 1u) << line;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "test.txt line 2: ")) << line;
    }
}

TEST(InputScript, MissingFileOrFolderIsAnError)
{
    const std::string folder = std::filesystem::temp_directory_path().string();
    // The folder is a case of its own: on Linux opening one for reading can succeed, and only the
    // read then fails.
    for (const std::string& path : {std::string("/nonexistent/script.txt"), folder})
    {
        SCOPED_TRACE(path);
        LogCapture log;
        EXPECT_FALSE(InputScript::Load(path));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot read the input script " + path));
    }
}

TEST(InputScript, ReplaysIntoTheWorldsFrames)
{
    LogCapture log;
    std::optional<InputScript> script = InputScript::Load(WALK);
    ASSERT_TRUE(script);
    World world;
    Input input;
    // Declared last, so it is destroyed before the world, the input and the script it was given.
    InputSystem system(world, input, &*script);

    struct Seen
    {
        bool wHeld, jDown, touched, padActive, mouseRight;
    };
    std::vector<Seen> seen;
    for (int f = 0; f < 17; ++f)
    {
        // Input is sampled after each step and judged only after the loop, because states such as
        // a key going down last for a single frame.
        world.Step(1.0f / 30.0f);
        GamepadDevice* pad = input.ActiveGamepad();
        seen.push_back({input.GetKey(Key::W), input.GetKeyDown(Key::J), input.TouchCount() > 0,
                        pad && pad->LeftStick().x > 0.5f, input.GetMouseButton(1)});
    }
    EXPECT_EQ(system.Frame(), 17);
    for (int f = 0; f < 17; ++f)
    {
        SCOPED_TRACE(f);
        EXPECT_EQ(seen[size_t(f)].wHeld, f >= 1 && f < 4);
        // True for the frame of the press alone, unlike the held state of W, which lasts from
        // frame 1 through 3.
        EXPECT_EQ(seen[size_t(f)].jDown, f == 5);
        EXPECT_EQ(seen[size_t(f)].touched, f >= 7 && f <= 9);
        EXPECT_EQ(seen[size_t(f)].padActive, f >= 10);
        EXPECT_EQ(seen[size_t(f)].mouseRight, f == 14);
    }
    EXPECT_EQ(input.MousePosition(), Vec2(640, 360));
}

TEST(InputScript, HeadlessGameRunsAScript)
{
    // Twenty frames reach past frame 15, the last one the script uses.
    RunResult run = runGame("--headless --frames 20 --input " + WALK);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("[message] Input script " + WALK + ": 14 events up to frame 15"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("[message] Gamepad attached: Scripted gamepad"), std::string::npos)
        << run.output;

    for (const std::string& path :
         {std::string("/nonexistent/script.txt"), std::filesystem::temp_directory_path().string()})
    {
        RunResult missing = runGame("--headless --frames 1 --input " + path);
        EXPECT_EQ(missing.status, 1) << path;
        EXPECT_NE(missing.output.find("[error] Cannot read the input script " + path), std::string::npos)
            << missing.output;
    }

    // A wrong command line ends with status 2, which keeps it apart from the 1 of an unreadable
    // script.
    RunResult noFile = runGame("--headless --input");
    EXPECT_EQ(noFile.status, 2);
    EXPECT_NE(noFile.output.find("--input needs a file"), std::string::npos) << noFile.output;
}
