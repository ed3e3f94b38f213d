#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

// The program's command-line options, parsed in one place. It knows the engine's options
// (--headless, --screenshot FILE, --frames N, --stats, --data-dir DIR, --seed N, --help);
// a program adds its own before parsing. Values come as "--name value" or "--name=value".
// Unknown options, missing or malformed values and repeated options are rejected.
class CommandLine {
public:
    CommandLine();

    // A program option: a flag, or an option with one value (shown as `valueName`).
    void AddFlag(std::string name, std::string help);
    void AddOption(std::string name, std::string valueName, std::string help);

    // argv[0] is the program. False (with Error()) when the arguments are not valid.
    bool Parse(int argc, const char* const* argv);
    bool Parse(std::span<const std::string_view> arguments);
    const std::string& Error() const { return error; }
    // The option list, for --help and after an error.
    std::string Usage(std::string_view program) const;

    // By name without the dashes ("headless").
    bool Has(std::string_view name) const;
    // The value given, or "" when the option was not given.
    std::string_view Value(std::string_view name) const;

    bool Headless() const { return Has("headless"); }
    bool Help() const { return Has("help"); }
    bool Stats() const { return Has("stats"); }
    // Empty when no screenshot was asked for.
    std::string_view ScreenshotPath() const { return Value("screenshot"); }
    std::optional<int> Frames() const { return frames; }
    std::string_view DataDir() const { return Value("data-dir"); }
    std::optional<uint32_t> Seed() const { return seed; }

private:
    struct Option {
        std::string name;
        std::string valueName;  // empty: a flag
        std::string help;
    };

    const Option* Find(std::string_view name) const;
    bool Fail(std::string message);
    bool CheckNumbers();

    std::vector<Option> known;
    std::vector<std::pair<std::string, std::string>> given;
    std::optional<int> frames;
    std::optional<uint32_t> seed;
    std::string error;
};

}  // namespace Engine
