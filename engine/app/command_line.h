#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qg
{

struct CommandLine
{
    bool headless = false;
    int frames = -1; // run until quit
    std::string dataDir;
    std::string assetDir;         // user assets that replace shipped ones and stand-ins
    std::string inputScript;      // replayed input
    std::string screenshot;       // PNG of the last frame (or frame 1 without --frames)
    int screenshotScale = 1;      // the picture this many times the window size
    std::string frameTimes;       // each frame's time in milliseconds, a line a frame
    std::string memoryReport;     // tooling: resident memory when the last frame is done
    int level = -1;               // build and play this level id at once
    std::optional<int> seed;      // forced level seed
    std::string stateDump;        // tooling: the run's end state, written at exit
    std::vector<int> stateDumpAt; // tooling: also the state after these frames, to stateDump + "." + frame
    int slowPathWorkerMs = 0;     // tooling: the path worker sleeps this long per search
    bool devKeys = false;         // tooling: keys 1, 2 and 3 end a running level
    bool standInLabels = false;   // tooling: stand-in sprites and pictures wear their names
    bool help = false;
};

struct ParseResult
{
    std::optional<CommandLine> options; // empty when the arguments are wrong
    std::string error;
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string Usage();

} // namespace qg
