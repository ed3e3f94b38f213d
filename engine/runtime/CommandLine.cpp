/*
 * Checks the arguments against a table of known options and keeps those given as name and value
 * pairs. The constructor fills the table with the engine's options, so a program's own must be
 * added before Parse. Parsing stops at the first problem, whose message goes through Fail into
 * Error(), and the pairs read up to then stay stored. Once the whole list has been read,
 * CheckNumbers converts the numeric values that Frames() and Seed() return.
 */
#include "engine/runtime/CommandLine.h"

#include <algorithm>
#include <charconv>

namespace Engine {
namespace {

// The whole text must be one number. "12x" fails because from_chars stops at the x, and empty
// text, a leading space or plus sign, and a value too large for T fail as well. With an unsigned T
// a minus sign is also refused.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

CommandLine::CommandLine() {
    AddFlag("headless", "run without a window or GL context, on the manual clock");
    AddOption("screenshot", "FILE", "render frames offscreen, then write the last one to FILE as PNG");
    AddOption("frames", "N", "stop after N frames (with --screenshot: frames rendered before the shot, default 1)");
    AddFlag("stats", "print per-frame averages at the end: draw calls, triangles, allocations, CPU times");
    AddOption("data-dir", "DIR", "directory for persistent data (the save file)");
    AddOption("seed", "N", "seed of the random generator");
    AddOption("safe-area", "TOP,BOTTOM", "simulate a notch of TOP and a banner of BOTTOM pixels (testing)");
    AddFlag("help", "list the options and exit");
}

void CommandLine::AddFlag(std::string name, std::string help) {
    known.push_back({std::move(name), {}, std::move(help)});
}

// An empty valueName would turn the option into a flag, as that is what Parse tests.
void CommandLine::AddOption(std::string name, std::string valueName, std::string help) {
    known.push_back({std::move(name), std::move(valueName), std::move(help)});
}

// The pointer refers into `known`, so adding another option can invalidate it.
const CommandLine::Option* CommandLine::Find(std::string_view name) const {
    auto it = std::find_if(known.begin(), known.end(), [name](const Option& s) { return s.name == name; });
    return it == known.end() ? nullptr : &*it;
}

// Returns false so that a caller can record the message and leave in one statement.
bool CommandLine::Fail(std::string message) {
    error = std::move(message);
    return false;
}

bool CommandLine::Parse(int argc, const char* const* argv) {
    std::vector<std::string_view> arguments;
    for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
    return Parse(arguments);
}

// Clears the results of an earlier call first, so one object can parse several times.
bool CommandLine::Parse(std::span<const std::string_view> arguments) {
    given.clear();
    error.clear();
    frames.reset();
    seed.reset();
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (!argument.starts_with("--") || argument.size() == 2)
            return Fail("unexpected argument '" + std::string(argument) + "' (options start with --; see --help)");
        std::string_view name = argument.substr(2);
        std::optional<std::string_view> inlineValue;
        // Splits at the first equals sign only: "--data-dir=a=b" gives the name "data-dir" and the
        // value "a=b".
        if (const size_t equals = name.find('='); equals != std::string_view::npos) {
            inlineValue = name.substr(equals + 1);
            name = name.substr(0, equals);
        }
        const Option* option = Find(name);
        if (!option) return Fail("unknown option '--" + std::string(name) + "' (see --help)");
        if (Has(name)) return Fail("option '--" + std::string(name) + "' is given twice");
        if (option->valueName.empty()) {
            if (inlineValue) return Fail("option '--" + std::string(name) + "' takes no value");
            // A flag is stored with an empty value, so only Has can tell that it was given.
            given.emplace_back(std::string(name), std::string());
            continue;
        }
        std::string_view value;
        if (inlineValue) {
            value = *inlineValue;
        } else if (i + 1 < arguments.size() && !arguments[i + 1].starts_with("--")) {
            // Steps over the argument used as the value. One starting with "--" is not taken, so
            // "--screenshot --stats" fails instead of writing to a file named "--stats"; such a
            // value needs the "=" form. A single dash passes: "--frames -3" gets as far as
            // CheckNumbers, which rejects it.
            value = arguments[++i];
        } else {
            return Fail("option '--" + std::string(name) + "' needs a value (" + option->valueName + ")");
        }
        // Catches "--frames=" as well as an empty argument after the name.
        if (value.empty()) return Fail("option '--" + std::string(name) + "' needs a value (" + option->valueName + ")");
        given.emplace_back(std::string(name), std::string(value));
    }
    return CheckNumbers();
}

bool CommandLine::CheckNumbers() {
    if (Has("frames")) {
        frames = ParseNumber<int>(Value("frames"));
        if (!frames || *frames < 1)
            return Fail("option '--frames' needs a whole number of at least 1, not '" + std::string(Value("frames")) +
                        "'");
    }
    if (Has("seed")) {
        seed = ParseNumber<uint32_t>(Value("seed"));
        if (!seed)
            return Fail("option '--seed' needs a whole number from 0 to 4294967295, not '" +
                        std::string(Value("seed")) + "'");
    }
    return true;
}

std::string CommandLine::Usage(std::string_view program) const {
    std::string text = "usage: " + std::string(program) + " [options]\n\noptions:\n";
    for (const Option& s : known) {
        std::string left = "  --" + s.name + (s.valueName.empty() ? "" : " " + s.valueName);
        // Help starts at column 24, or two spaces after a longer left part. "  --frames N" has 12
        // characters and is padded to 24, while "  --safe-area TOP,BOTTOM" already has 24 and is
        // padded to 26.
        left.resize(std::max<size_t>(left.size() + 2, 24), ' ');
        text += left + s.help + "\n";
    }
    return text;
}

bool CommandLine::Has(std::string_view name) const {
    return std::any_of(given.begin(), given.end(), [name](const auto& g) { return g.first == name; });
}

// The view points into `given` and is valid only until the next Parse.
std::string_view CommandLine::Value(std::string_view name) const {
    for (const auto& g : given)
        if (g.first == name) return g.second;
    return {};
}

}  // namespace Engine
