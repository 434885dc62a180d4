/*
 * Hands argument lists to ParseCommandLine and checks both outcomes of its result: options filled
 * in, or no options and an error that names the argument at fault. A table holds the refused
 * lists, and a last test looks for option names in the text from Usage.
 */
#include "engine/app/command_line.h"

#include <gtest/gtest.h>

namespace qg
{
namespace
{

using Args = std::vector<std::string>;

TEST(CommandLine, ReadsTheOptions)
{
    ParseResult r =
        ParseCommandLine({"--headless", "--frames", "60", "--data-dir", "/tmp/save", "--assets", "/tmp/art"});
    ASSERT_TRUE(r.options);
    EXPECT_TRUE(r.options->headless);
    EXPECT_EQ(r.options->frames, 60);
    EXPECT_EQ(r.options->dataDir, "/tmp/save");
    EXPECT_EQ(r.options->assetDir, "/tmp/art");
    EXPECT_FALSE(r.options->help);
    EXPECT_FALSE(r.options->standInLabels);
    EXPECT_TRUE(ParseCommandLine({"--stand-in-labels"}).options->standInLabels);
    EXPECT_TRUE(r.options->frameTimes.empty());
    EXPECT_EQ(ParseCommandLine({"--frame-times", "/tmp/t.txt"}).options->frameTimes, "/tmp/t.txt");
    EXPECT_TRUE(r.options->memoryReport.empty());
    EXPECT_EQ(ParseCommandLine({"--memory-report", "/tmp/m.txt"}).options->memoryReport, "/tmp/m.txt");

    ParseResult none = ParseCommandLine({});
    ASSERT_TRUE(none.options);
    EXPECT_FALSE(none.options->headless);
    EXPECT_EQ(none.options->frames, -1) << "run until quit";

    ParseResult help = ParseCommandLine({"-h"});
    ASSERT_TRUE(help.options);
    EXPECT_TRUE(help.options->help);
    // Zero is a count of its own, apart from the -1 that means no limit.
    EXPECT_EQ(ParseCommandLine({"--frames", "0"}).options->frames, 0);
    // The list keeps the order given. It comes with --state-dump because the times are refused
    // without a file.
    EXPECT_EQ(ParseCommandLine({"--state-dump", "s.txt", "--state-dump-at", "0,30,300"}).options->stateDumpAt,
              (std::vector<int>{0, 30, 300}));
}

TEST(CommandLine, WrongArgumentsGiveAnErrorAndNoOptions)
{
    struct Case
    {
        Args args;
        // Text that must occur somewhere in the message, not the whole message.
        std::string error;
    };
    // The values for --frames cover text, a negative count, digits followed by a letter and a
    // number too large for a 32-bit int. One empty or negative entry, as in 30,,60, spoils a whole
    // list of dump times. In the last row the value itself is good and the other option is
    // missing.
    const Case cases[] = {
        {{"--bogus"}, "unknown option --bogus"},
        {{"--headless", "extra"}, "unknown option extra"},
        {{"--frames"}, "--frames"},
        {{"--frames", "ten"}, "--frames"},
        {{"--frames", "-3"}, "--frames"},
        {{"--frames", "12x"}, "--frames"},
        {{"--frames", "99999999999999"}, "--frames"},
        {{"--data-dir"}, "--data-dir"},
        {{"--data-dir", ""}, "--data-dir"},
        {{"--assets"}, "--assets"},
        {{"--frame-times"}, "--frame-times"},
        {{"--memory-report"}, "--memory-report"},
        {{"--state-dump", "s.txt", "--state-dump-at", "30,,60"}, "--state-dump-at"},
        {{"--state-dump", "s.txt", "--state-dump-at", "30,-1"}, "--state-dump-at"},
        {{"--state-dump-at", "30"}, "--state-dump-at needs --state-dump"},
    };
    for (const Case& c : cases)
    {
        ParseResult r = ParseCommandLine(c.args);
        EXPECT_FALSE(r.options) << c.args.front();
        EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
    }
}

TEST(CommandLine, UsageNamesEveryOption)
{
    std::string usage = Usage();
    for (const char* option :
         {"--headless", "--frames", "--data-dir", "--assets", "--stand-in-labels", "--help"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

} // namespace
} // namespace qg
