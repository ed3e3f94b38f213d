/*
 * Pins down what the command line parser accepts, what it rejects and the exact wording of its
 * errors. Rejections are a table of cases run through one parameterised test, while accepted input
 * is checked by reading the typed getters after Parse. Options a program adds itself must be
 * registered before Parse, and then work and appear in the usage text like the built-in ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/CommandLine.h"

namespace Engine {
namespace {

// One rejected command line and its full error text. The name becomes the test's suffix, so it
// must be unique and made of letters, digits or underscores. The views in args point at string
// literals, which outlive the test.
struct RejectCase {
    std::string name;
    std::vector<std::string_view> args;
    std::string error;
};

class CommandLineRejects : public ::testing::TestWithParam<RejectCase> {};

TEST_P(CommandLineRejects, WithAMessageNamingTheProblem) {
    CommandLine options;
    EXPECT_FALSE(options.Parse(GetParam().args));
    EXPECT_EQ(options.Error(), GetParam().error);
}

// Error texts are compared whole, so a change of wording in the parser needs a change here. A
// following word that starts with two dashes is not taken as a value, whereas "-3" is taken and
// then fails the range check. 4294967296 is one above the largest 32-bit seed.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineRejects,
    ::testing::Values(
        RejectCase{"UnknownOption", {"--fullscreen"}, "unknown option '--fullscreen' (see --help)"},
        RejectCase{"Positional", {"shot.png"}, "unexpected argument 'shot.png' (options start with --; see --help)"},
        RejectCase{"MissingValue", {"--screenshot"}, "option '--screenshot' needs a value (FILE)"},
        RejectCase{"OptionAsValue", {"--screenshot", "--stats"}, "option '--screenshot' needs a value (FILE)"},
        RejectCase{"ZeroFrames", {"--frames", "0"}, "option '--frames' needs a whole number of at least 1, not '0'"},
        RejectCase{
            "FramesNotANumber", {"--frames", "12x"}, "option '--frames' needs a whole number of at least 1, not '12x'"},
        RejectCase{
            "NegativeSeed", {"--seed", "-3"}, "option '--seed' needs a whole number from 0 to 4294967295, not '-3'"},
        RejectCase{"SeedTooLarge",
                   {"--seed", "4294967296"},
                   "option '--seed' needs a whole number from 0 to 4294967295, not '4294967296'"},
        RejectCase{"Repeated", {"--stats", "--stats"}, "option '--stats' is given twice"},
        RejectCase{"FlagWithValue", {"--headless=yes"}, "option '--headless' takes no value"},
        RejectCase{"EmptyValue", {"--data-dir="}, "option '--data-dir' needs a value (DIR)"}),
    [](const auto& info) { return info.param.name; });

TEST(CommandLineTest, ReadsTheEngineOptionsInBothForms) {
    CommandLine options;
    // Values come both as a separate word and after an equals sign. The seed is the largest one
    // allowed, the counterpart of the rejected case one higher.
    const std::vector<std::string_view> args{"--screenshot", "out.png", "--frames=30", "--stats",
                                             "--data-dir",   "/tmp/d",  "--seed",      "4294967295"};
    ASSERT_TRUE(options.Parse(args)) << options.Error();
    EXPECT_EQ(options.ScreenshotPath(), "out.png");
    EXPECT_EQ(options.Frames(), 30);
    EXPECT_TRUE(options.Stats());
    EXPECT_EQ(options.DataDir(), "/tmp/d");
    EXPECT_EQ(options.Seed(), 4294967295u);
    EXPECT_FALSE(options.Headless());
    EXPECT_FALSE(options.Help());

    // A second parse starts over.
    const std::vector<std::string_view> none;
    // An empty command line is valid, and it must clear what the first parse stored; the frame
    // count goes back to having no value rather than to 0.
    ASSERT_TRUE(options.Parse(none));
    EXPECT_FALSE(options.Stats());
    EXPECT_FALSE(options.Frames().has_value());
    EXPECT_TRUE(options.ScreenshotPath().empty());
}

TEST(CommandLineTest, ProgramOptionsJoinTheEngineOnesAndTheUsage) {
    CommandLine options;
    options.AddFlag("autoplay", "play levels with the built-in pilot");
    options.AddOption("level", "N", "start at level N");
    // The first entry is the program's name, which is skipped and not treated as a positional
    // argument.
    const char* argv[] = {"rover", "--headless", "--autoplay", "--level", "7"};
    ASSERT_TRUE(options.Parse(5, argv)) << options.Error();
    EXPECT_TRUE(options.Headless());
    EXPECT_TRUE(options.Has("autoplay"));
    EXPECT_EQ(options.Value("level"), "7");
    // An option that was not given reads as empty text instead of failing.
    EXPECT_EQ(options.Value("seed"), "");

    const std::string usage = options.Usage("rover");
    for (const char* line : {"--headless", "--screenshot FILE", "--frames N", "--stats", "--data-dir DIR", "--seed N",
                             "--help", "--autoplay", "--level N", "start at level N"})
        EXPECT_NE(usage.find(line), std::string::npos) << line;
}

}  // namespace
}  // namespace Engine
