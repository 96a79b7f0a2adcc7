#include "CommandLine.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

namespace carwash {

const char* CommandLine::Usage() {
    return "Usage: carwash [options]\n"
           "  --aspect W:H          screen shape: 16:9 (default), 4:3, 3:2, 18:9, 19.5:9, 20:9\n"
           "  --height N            logical screen height in pixels (default 720)\n"
           "  --fullscreen          fill the display\n"
           "  --no-vsync            do not wait for the display between frames\n"
           "  --headless            run without a display\n"
           "  --frames N            headless: how many frames to run (default 600, at 60 per second)\n"
           "  --screenshot FILE     headless: write what the screen shows at the end as a PNG\n"
           "  --assets DIR          the asset package folder\n";
}

std::optional<std::pair<int, int>> CommandLine::ScreenSize() const {
    const auto colon = aspect.find(':');
    if (colon == std::string::npos) return std::nullopt;
    const double w = std::atof(aspect.substr(0, colon).c_str());
    const double h = std::atof(aspect.substr(colon + 1).c_str());
    if (w <= 0.0 || h <= 0.0 || height <= 0) return std::nullopt;
    const int width = static_cast<int>(std::lround(height * w / h));
    return std::make_pair(width, height);
}

std::optional<CommandLine> CommandLine::Parse(int argc, char** argv, std::string& error) {
    CommandLine cl;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (arg == "--headless") cl.headless = true;
        else if (arg == "--fullscreen") cl.fullscreen = true;
        else if (arg == "--no-vsync") cl.vsync = false;
        else if (arg == "--help" || arg == "-h") cl.help = true;
        else if (arg == "--frames" || arg == "--screenshot" || arg == "--aspect" || arg == "--height" || arg == "--assets") {
            const char* v = value();
            if (v == nullptr) {
                error = std::string(arg) + " needs a value";
                return std::nullopt;
            }
            if (arg == "--frames") cl.frames = std::atol(v);
            else if (arg == "--screenshot") cl.screenshot = v;
            else if (arg == "--aspect") cl.aspect = v;
            else if (arg == "--height") cl.height = std::atoi(v);
            else cl.assets = v;
        } else {
            error = "unknown option " + std::string(arg);
            return std::nullopt;
        }
    }
    if (!cl.ScreenSize()) {
        error = "unknown screen shape " + cl.aspect;
        return std::nullopt;
    }
    return cl;
}

}  // namespace carwash
