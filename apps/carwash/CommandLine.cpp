/*
 * Turns the program's arguments into a CommandLine, or into one message that says why they cannot
 * be used. Parse walks the arguments and hands each option that takes a value to SetValue, which
 * checks numbers and the screen shape at once but stores paths and the level name as they come.
 * CheckFiles looks at the file system in a separate call on the parsed result, and ScreenSize
 * derives the pixel size from shape and height. The error string is written only on failure and
 * otherwise stays as the caller passed it.
 */
#include "CommandLine.h"

#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string_view>

namespace carwash {
namespace {

// Width and height are the two sides of a ratio, not pixels; they are doubles because of shapes
// such as 19.5:9.
struct Shape {
    std::string_view name;
    double width;
    double height;
};

// The shapes of the phones and tablets the game is made for; the layouts are checked on these only.
constexpr Shape kShapes[] = {{"16:9", 16, 9}, {"4:3", 4, 3}, {"3:2", 3, 2}, {"18:9", 18, 9}, {"19.5:9", 19.5, 9}, {"20:9", 20, 9},
                             {"3:4", 3, 4}};

// Compares the text exactly, so "32:18" is not found although it equals 16:9. The result points
// into kShapes and stays valid for the whole run.
const Shape* FindShape(std::string_view name) {
    for (const Shape& shape : kShapes)
        if (shape.name == name) return &shape;
    return nullptr;
}

std::string ShapeNames() {
    std::string names;
    for (const Shape& shape : kShapes) names += (names.empty() ? "" : ", ") + std::string(shape.name);
    return names;
}

// A whole decimal number in [min, max]; none for anything else ("abc", "12x", "", an overflow).
std::optional<long> WholeNumber(std::string_view text, long min, long max) {
    long value = 0;
    // from_chars accepts a minus sign but no leading space or plus sign, so "-5" is parsed here
    // and then refused by the range, while "+5" fails at once.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // For "12x" the parse succeeds and stops at the x, so only the comparison of `end` with the
    // end of the text refuses it. An overflow is reported through `ec`.
    if (ec != std::errc() || end != text.data() + text.size() || value < min || value > max) return std::nullopt;
    return value;
}

std::string RangeError(std::string_view option, long min, long max, std::string_view given) {
    return std::string(option) + " needs a whole number from " + std::to_string(min) + " to " + std::to_string(max) +
           ", not \"" + std::string(given) + "\"";
}

// Takes the value of an option that has one; false with the reason in `error`.
bool SetValue(CommandLine& cl, std::string_view option, std::string_view value, std::string& error) {
    if (option == "--frames") {
        // As with the other numbers below, a refused value leaves the field in `cl` unchanged.
        const auto frames = WholeNumber(value, 1, CommandLine::kMaxFrames);
        if (!frames) error = RangeError(option, 1, CommandLine::kMaxFrames, value);
        else cl.frames = *frames;
        return frames.has_value();
    }
    if (option == "--height") {
        const auto height = WholeNumber(value, CommandLine::kMinHeight, CommandLine::kMaxHeight);
        if (!height) error = RangeError(option, CommandLine::kMinHeight, CommandLine::kMaxHeight, value);
        else cl.height = static_cast<int>(*height);
        return height.has_value();
    }
    if (option == "--scene") {
        // Only the range 0 to kLastScene is checked here; main then refuses an index that the
        // build does not hold.
        const auto scene = WholeNumber(value, 0, CommandLine::kLastScene);
        if (!scene) error = RangeError(option, 0, CommandLine::kLastScene, value);
        else cl.scene = static_cast<int>(*scene);
        return scene.has_value();
    }
    if (option == "--aspect") {
        if (FindShape(value) == nullptr) {
            error = "unknown screen shape \"" + std::string(value) + "\"; the shapes are " + ShapeNames();
            return false;
        }
        cl.aspect = value;
    } else if (option == "--screenshot") {
        cl.screenshot = value;
    } else if (option == "--level") {
        cl.level = value;
    } else {
        // Whatever is left is taken as the assets folder. This holds because Parse passes on only
        // the seven names it lists; a new option with a value needs its own branch here as well as
        // a place in that list.
        cl.assets = value;
    }
    return true;
}

// Empty when a new file can be written at `path`, else why not.
std::string WhyNotWritable(const std::filesystem::path& path) {
    // With an error code the file system queries do not throw; one that fails counts as "no" in
    // the tests below.
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return "it is a folder";
    // A bare name such as "shot.png" has no parent path, so it is checked against the current
    // folder.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    if (!std::filesystem::is_directory(folder, ec)) return "the folder " + folder.string() + " does not exist";
    // A file that already exists must itself be writable, while a new one needs a writable folder
    // to be created in.
    const std::filesystem::path& target = std::filesystem::exists(path, ec) ? path : folder;
    if (::access(target.c_str(), W_OK) != 0) return std::strerror(errno);
    return {};
}

}  // namespace

// The shapes and limits come from the constants the checks use, but the defaults are typed into
// the text and must be changed together with the fields' initial values.
std::string CommandLine::Usage() {
    return "Usage: carwash [options]\n"
           "  --aspect W:H          screen shape: " + ShapeNames() + " (default 16:9; 3:4 is a tall screen)\n"
           "  --height N            logical screen height in pixels, " + std::to_string(kMinHeight) + " to " +
           std::to_string(kMaxHeight) + " (default 720)\n"
           "  --fullscreen          fill the display\n"
           "  --no-vsync            do not wait for the display between frames\n"
           "  --headless            run without a display, silently\n"
           "  --sound               headless: play the sound on the audio device\n"
           "  --frames N            headless: how many frames to run at 60 per second, 1 to " +
           std::to_string(kMaxFrames) + " (default 600)\n"
           "  --screenshot FILE     headless: write what the screen shows at the end as a PNG\n"
           "  --assets DIR          the asset package folder (the one that holds Resources)\n"
           "  --scene N             start in the scene of build index N: 1 the settings panel, 2 the game (default)\n"
           "  --level NAME          start the game scene at that level, e.g. Gallery (default Menu)\n";
}

std::optional<std::pair<int, int>> CommandLine::ScreenSize() const {
    const Shape* shape = FindShape(aspect);
    // The fields are public and can be set without Parse, so shape and height are checked again
    // here.
    if (shape == nullptr || height < kMinHeight || height > kMaxHeight) return std::nullopt;
    // The height is kept and the width follows, rounded to the nearest pixel: 720 at 19.5:9 gives
    // 1560, and 500 at 16:9 gives 888.9, so 889.
    const int width = static_cast<int>(std::lround(height * shape->width / shape->height));
    return std::make_pair(width, height);
}

// Starts from the default field values and stops at the first argument it cannot use. An option
// given twice keeps its last value, and --help does not end the walk, so a bad argument after it
// is still an error.
std::optional<CommandLine> CommandLine::Parse(int argc, char** argv, std::string& error) {
    CommandLine cl;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--headless") cl.headless = true;
        else if (arg == "--sound") cl.sound = true;
        else if (arg == "--fullscreen") cl.fullscreen = true;
        else if (arg == "--no-vsync") cl.vsync = false;
        else if (arg == "--help" || arg == "-h") cl.help = true;
        else if (arg == "--frames" || arg == "--screenshot" || arg == "--aspect" || arg == "--height" || arg == "--assets" ||
                 arg == "--scene" || arg == "--level") {
            // An empty value is refused because an empty screenshot, assets or level string stands
            // for "not given" in the later checks.
            if (i + 1 >= argc || argv[i + 1][0] == '\0') {
                error = std::string(arg) + " needs a value";
                return std::nullopt;
            }
            // The increment consumes the value, so the loop does not go on to read it as an
            // option.
            if (!SetValue(cl, arg, argv[++i], error)) return std::nullopt;
        } else {
            error = "unknown option " + std::string(arg);
            return std::nullopt;
        }
    }
    return cl;
}

bool CommandLine::CheckFiles(std::string& error) const {
    std::error_code ec;
    if (!assets.empty() && !std::filesystem::is_directory(std::filesystem::path(assets) / "Resources", ec)) {
        // The second query only picks the message: the folder exists but lacks Resources, or it is
        // not there at all.
        error = std::filesystem::is_directory(assets, ec) ? "--assets " + assets + " is not an asset package: it has no Resources folder"
                                                          : "--assets " + assets + ": no such folder";
        return false;
    }
    if (!screenshot.empty()) {
        if (const std::string why = WhyNotWritable(screenshot); !why.empty()) {
            error = "cannot write the screenshot " + screenshot + ": " + why;
            return false;
        }
    }
    return true;
}

}  // namespace carwash
