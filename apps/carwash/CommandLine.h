#pragma once

#include <optional>
#include <string>

namespace carwash {

// What the program was asked to do.
struct CommandLine {
    bool headless = false;
    long frames = 600;
    std::string screenshot;
    std::string aspect = "16:9";
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
    std::string assets;
    bool help = false;

    // The logical screen for the chosen shape; none for an unknown shape.
    std::optional<std::pair<int, int>> ScreenSize() const;
    static std::optional<CommandLine> Parse(int argc, char** argv, std::string& error);
    static const char* Usage();
};

}  // namespace carwash
