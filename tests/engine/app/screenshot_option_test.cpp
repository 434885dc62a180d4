/*
 * Checks how ParseCommandLine reads the screenshot file and its scale, and which combinations it
 * refuses with an error and no options.
 */
#include "engine/app/command_line.h"

#include <gtest/gtest.h>

namespace qg
{
namespace
{

TEST(ScreenshotOption, TakesAFileAndAnEnlargement)
{
    ParseResult r = ParseCommandLine({"--screenshot", "out.png", "--frames", "5", "--screenshot-scale", "2"});
    ASSERT_TRUE(r.options);
    EXPECT_EQ(r.options->screenshot, "out.png");
    EXPECT_EQ(r.options->screenshotScale, 2);
    // Without a scale the factor is 1.
    EXPECT_EQ(ParseCommandLine({"--screenshot", "a.png"}).options->screenshotScale, 1);
    EXPECT_NE(Usage().find("--screenshot FILE"), std::string::npos);
}

TEST(ScreenshotOption, RefusesWhatCannotWork)
{
    // The scale has bounds at both ends: 2 is taken above, while 0 and 9 are refused.
    const std::vector<std::vector<std::string>> cases = {
        {"--screenshot"},
        {"--screenshot", "a.png", "--screenshot-scale", "0"},
        {"--screenshot", "a.png", "--screenshot-scale", "9"},
        {"--screenshot", "a.png", "--screenshot-scale", "x"},
        {"--screenshot", "a.png", "--headless"}, // no window, no picture
    };
    for (const auto& args : cases)
    {
        ParseResult r = ParseCommandLine(args);
        EXPECT_FALSE(r.options) << args.back();
        // The message names the screenshot also where the argument that clashes is --headless.
        EXPECT_NE(r.error.find("screenshot"), std::string::npos) << r.error;
    }
}

} // namespace
} // namespace qg
