#pragma once

#include <optional>
#include <string>
#include <utility>

namespace carwash {

// What the program was asked to do.
struct CommandLine {
    // The logical screen height: below this the interface cannot be read, above it the canvas of a
    // headless run would take gigabytes.
    static constexpr int kMinHeight = 120;
    static constexpr int kMaxHeight = 4320;
    // Four hours at 60 frames per second: long enough for any soak run, short enough to end.
    static constexpr long kMaxFrames = 4L * 60 * 60 * 60;

    // The scenes of the build by index: 0 the preloader, 1 the settings panel, 2 the game.
    static constexpr int kLastScene = 2;

    bool headless = false;
    bool sound = false;
    long frames = 600;
    std::string screenshot;
    std::string aspect = "16:9";
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
    std::string assets;
    int scene = 2;  // the game scene, until the preloader is part of the build
    std::string level;  // the level template to start at; empty: the menu
    bool help = false;

    // The logical screen for the chosen shape; none for a shape that is not offered.
    std::optional<std::pair<int, int>> ScreenSize() const;
    // The options as given, each value checked against its range; none with the reason in `error`.
    static std::optional<CommandLine> Parse(int argc, char** argv, std::string& error);
    // Whether the files named on the command line can be used: the asset package is a package and the
    // screenshot's folder takes a new file. False with the reason in `error`.
    bool CheckFiles(std::string& error) const;
    static std::string Usage();
};

}  // namespace carwash
