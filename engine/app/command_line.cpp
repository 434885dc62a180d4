/*
 * Turns the program's arguments into a CommandLine or an error message. ParseCommandLine walks the
 * list once, checking each value as it is read, and the first fault ends it with a message and no
 * options. Rules that join two options are tested after the walk, so the order of the arguments
 * does not matter to them.
 */
#include "engine/app/command_line.h"

#include <algorithm>
#include <charconv>

namespace qg
{

namespace
{
// Accepts a number only when it fills the whole text: "12x" stops early, "" and "+5" do not parse,
// and a value too large for int gives an error code. "-5" passes, so callers test the range
// themselves. For "12x" out is already 12 when this returns false.
bool parseInt(const std::string& text, int& out)
{
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}
} // namespace

std::string Usage()
{
    // Written by hand, apart from the parser below, so an option added there needs its line here
    // too.
    return "usage: quellgrim [options]\n"
           "  --headless         run without a window, renderer or audio device\n"
           "  --frames N         run N frames, then exit\n"
           "  --data-dir DIR     keep the save file and settings in DIR\n"
           "  --level ID         build and play level ID at once\n"
           "  --seed S           build the level from seed S\n"
           "  --assets DIR       take assets from DIR first, before data/ and stand-ins\n"
           "  --input FILE       replay the input script FILE (see README)\n"
           "  --screenshot FILE  write frame N of --frames N (else frame 1) to FILE as PNG\n"
           "  --screenshot-scale K  draw that picture K times larger (1 to 8)\n"
           "  --state-dump FILE  write the frame, level, hero and units to FILE at exit\n"
           "  --state-dump-at F,G,...  also write them after frames F, G, ... to FILE.F, FILE.G\n"
           "  --slow-path-worker MS  the path worker sleeps MS ms before each search (tests)\n"
           "  --stand-in-labels  write each stand-in sprite's and picture's name on it (tooling)\n"
           "  --frame-times FILE write each frame's time in milliseconds to FILE\n"
           "  --memory-report FILE  write the resident memory after the last frame to FILE\n"
           "  --dev-keys         keys 1, 2, 3 open the end chest, win the story, lose (tests)\n"
           "  --help             show this text\n";
}

// The list must begin with the first option, since a program name at its head would be refused as
// unknown. When an option with a single value is repeated, the last one wins.
ParseResult ParseCommandLine(const std::vector<std::string>& args)
{
    CommandLine cl;
    for (size_t i = 0; i < args.size(); ++i)
    {
        const std::string& a = args[i];
        // Moves the loop's index on, so the value is not read as an option afterwards. The next
        // argument is taken whatever it looks like, which lets "--seed -5" work.
        auto value = [&](std::string& out)
        {
            if (i + 1 >= args.size())
                return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless")
            cl.headless = true;
        else if (a == "--dev-keys")
            cl.devKeys = true;
        else if (a == "--help" || a == "-h")
            cl.help = true;
        else if (a == "--frames")
        {
            // The tests run left to right: parsing is tried only if there was a value, and the
            // range is looked at only if it parsed. 0 is allowed.
            if (!value(v) || !parseInt(v, cl.frames) || cl.frames < 0)
                return {std::nullopt, "--frames needs a number of frames"};
        }
        else if (a == "--data-dir")
        {
            if (!value(cl.dataDir) || cl.dataDir.empty())
                return {std::nullopt, "--data-dir needs a folder"};
        }
        else if (a == "--level")
        {
            if (!value(v) || !parseInt(v, cl.level) || cl.level < 0)
                return {std::nullopt, "--level needs a level id"};
        }
        else if (a == "--seed")
        {
            int seed = 0;
            // Any int will do, negative ones included.
            if (!value(v) || !parseInt(v, seed))
                return {std::nullopt, "--seed needs a whole number"};
            cl.seed = seed;
        }
        else if (a == "--assets")
        {
            // An empty argument is refused, because empty is how the rest of the program tells
            // that no folder was given.
            if (!value(cl.assetDir) || cl.assetDir.empty())
                return {std::nullopt, "--assets needs a folder"};
        }
        else if (a == "--input")
        {
            if (!value(cl.inputScript) || cl.inputScript.empty())
                return {std::nullopt, "--input needs a file"};
        }
        else if (a == "--screenshot")
        {
            if (!value(cl.screenshot) || cl.screenshot.empty())
                return {std::nullopt, "--screenshot needs a file"};
        }
        else if (a == "--screenshot-scale")
        {
            if (!value(v) || !parseInt(v, cl.screenshotScale) || cl.screenshotScale < 1 ||
                cl.screenshotScale > 8)
                return {std::nullopt, "--screenshot-scale needs a whole number from 1 to 8"};
        }
        else if (a == "--frame-times")
        {
            if (!value(cl.frameTimes) || cl.frameTimes.empty())
                return {std::nullopt, "--frame-times needs a file"};
        }
        else if (a == "--memory-report")
        {
            if (!value(cl.memoryReport) || cl.memoryReport.empty())
                return {std::nullopt, "--memory-report needs a file"};
        }
        else if (a == "--state-dump")
        {
            if (!value(cl.stateDump) || cl.stateDump.empty())
                return {std::nullopt, "--state-dump needs a file"};
        }
        else if (a == "--state-dump-at")
        {
            if (!value(v) || v.empty())
                return {std::nullopt, "--state-dump-at needs frame numbers separated by commas"};
            // For "10,25" the first part is 0 to 2 and from becomes 3; the second ends at the
            // size, 5, and from becomes 6, which ends the loop. Letting from equal the size makes
            // "10," read an empty last part and fail.
            for (size_t from = 0; from <= v.size();)
            {
                // The last part has no comma after it, so find gives npos and min turns that into
                // the end of the text.
                size_t to = std::min(v.find(',', from), v.size());
                int frame = 0;
                if (!parseInt(v.substr(from, to - from), frame) || frame < 0)
                    return {std::nullopt, "--state-dump-at needs frame numbers separated by commas"};
                // Frames are kept in the order given, without sorting or dropping duplicates;
                // repeating the option adds to the list.
                cl.stateDumpAt.push_back(frame);
                from = to + 1;
            }
        }
        else if (a == "--slow-path-worker")
        {
            if (!value(v) || !parseInt(v, cl.slowPathWorkerMs) || cl.slowPathWorkerMs < 0 ||
                cl.slowPathWorkerMs > 1000)
                return {std::nullopt, "--slow-path-worker needs milliseconds from 0 to 1000"};
        }
        else if (a == "--stand-in-labels")
            cl.standInLabels = true;
        else
            return {std::nullopt, "unknown option " + a};
    }
    // Tested only now because --state-dump may come after --state-dump-at.
    if (!cl.stateDumpAt.empty() && cl.stateDump.empty())
        return {std::nullopt, "--state-dump-at needs --state-dump FILE"};
    if (!cl.screenshot.empty() && cl.headless)
        return {std::nullopt, "--screenshot draws with the window; leave out --headless"};
    // The empty message goes with a filled result; the failures above return nullopt with a text.
    return {cl, {}};
}

} // namespace qg
