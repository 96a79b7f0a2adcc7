/*
 * Checks the command line in two stages: Parse turns arguments into a CommandLine, and CheckFiles
 * then looks at the paths it holds. A helper builds the argument array that Parse expects, and
 * many cases sit in tables, each with the value or the exact message it must give. Parse answers
 * with an optional that is empty on refusal, and both functions put the reason in a string the
 * caller passes. The file test skips parsing and fills the fields directly, against folders it has
 * made on disk.
 */
#include "apps/carwash/CommandLine.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using carwash::CommandLine;

namespace {

// Takes the arguments by value because the program name is put in front and Parse gets writable
// char pointers. The pointers are taken after that insertion, which may move the strings; they
// point into `args` and stay good until this function returns.
std::optional<CommandLine> Parse(std::vector<std::string> args, std::string& error) {
    args.insert(args.begin(), "carwash");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    return CommandLine::Parse(static_cast<int>(argv.size()), argv.data(), error);
}

TEST(CommandLineTest, DefaultsAndEveryOfferedShape) {
    std::string error;
    const auto none = Parse({}, error);
    ASSERT_TRUE(none) << error;
    EXPECT_EQ(none->frames, 600);
    EXPECT_FALSE(none->headless);
    EXPECT_FALSE(none->sound);
    EXPECT_EQ(none->ScreenSize(), std::make_pair(1280, 720));
    EXPECT_EQ(none->scene, 2) << "the game scene";
    for (const char* scene : {"0", "1", "2"}) {
        const auto cl = Parse({"--scene", scene}, error);
        ASSERT_TRUE(cl) << error;
        EXPECT_EQ(cl->scene, std::stoi(scene));
    }

    struct Case { const char* aspect; const char* height; int width; };
    // The width is the height times the shape: 19.5:9 at 720 gives 720 * 19.5 / 9 = 1560, and 3:4
    // at 1080 gives 810, narrower than it is high. The heights 120 and 4320 are the two ends of
    // the accepted range.
    const Case cases[] = {{"16:9", "720", 1280}, {"4:3", "720", 960},     {"3:2", "720", 1080}, {"18:9", "720", 1440},
                          {"19.5:9", "720", 1560}, {"20:9", "720", 1600}, {"20:9", "4320", 9600}, {"4:3", "120", 160},
                          {"3:4", "1080", 810}};
    for (const Case& c : cases) {
        const auto cl = Parse({"--aspect", c.aspect, "--height", c.height}, error);
        ASSERT_TRUE(cl) << c.aspect << " " << error;
        EXPECT_EQ(cl->ScreenSize(), std::make_pair(c.width, std::stoi(c.height))) << c.aspect << " " << c.height;
    }
    // Switches are mixed with options that take a value, so a switch must not swallow the word
    // after it. 864000 is the highest frame count allowed and still passes; the next test refuses
    // 864001.
    const auto all = Parse({"--headless", "--sound", "--frames", "864000", "--screenshot", "a.png", "--assets", "pkg",
                            "--no-vsync", "--fullscreen"},
                           error);
    ASSERT_TRUE(all) << error;
    EXPECT_TRUE(all->headless && all->sound && all->fullscreen && !all->vsync);
    EXPECT_EQ(all->frames, CommandLine::kMaxFrames);
    EXPECT_EQ(all->screenshot, "a.png");
    EXPECT_EQ(all->assets, "pkg");
}

// Every value from outside is checked against its range, with a message that names the option and the range.
TEST(CommandLineTest, ValuesOutOfRangeOrNotNumbersAreRefusedWithTheReason) {
    struct Case { std::vector<std::string> args; std::string message; };
    // The limits and shapes are spelled out here rather than taken from CommandLine, so changing
    // one in the program means changing these texts and the usage test too.
    const std::string frames = "--frames needs a whole number from 1 to 864000, not ";
    const std::string height = "--height needs a whole number from 120 to 4320, not ";
    const std::string scene = "--scene needs a whole number from 0 to 2, not ";
    const std::string shapes = "; the shapes are 16:9, 4:3, 3:2, 18:9, 19.5:9, 20:9, 3:4";
    // Several numbers sit just outside the limits, such as 0 and 864001 frames or a height of 119.
    // "12x" shows that a leading number is not enough, and the long row of nines, too big for 64
    // bits, must get the same message rather than wrap round into the range.
    const Case cases[] = {
        {{"--frames", "-1"}, frames + "\"-1\""},
        {{"--frames", "abc"}, frames + "\"abc\""},
        {{"--frames", "0"}, frames + "\"0\""},
        {{"--frames", "12x"}, frames + "\"12x\""},
        {{"--frames", "864001"}, frames + "\"864001\""},
        {{"--frames", "99999999999999999999999"}, frames + "\"99999999999999999999999\""},
        {{"--height", "0"}, height + "\"0\""},
        {{"--height", "119"}, height + "\"119\""},
        {{"--height", "100000"}, height + "\"100000\""},
        {{"--height", "7.5"}, height + "\"7.5\""},
        {{"--aspect", "100000:1"}, "unknown screen shape \"100000:1\"" + shapes},
        {{"--aspect", "7:3"}, "unknown screen shape \"7:3\"" + shapes},
        {{"--aspect", "16:9:1"}, "unknown screen shape \"16:9:1\"" + shapes},
        {{"--scene", "3"}, scene + "\"3\""},
        {{"--scene", "-1"}, scene + "\"-1\""},
        {{"--scene", "one"}, scene + "\"one\""},
        {{"--scene"}, "--scene needs a value"},
        {{"--frames"}, "--frames needs a value"},
        {{"--screenshot", ""}, "--screenshot needs a value"},
        {{"--assets", ""}, "--assets needs a value"},
        {{"--sounds"}, "unknown option --sounds"},
    };
    for (const Case& c : cases) {
        // A fresh string for each case, so a message left by the case before cannot pass for this
        // one.
        std::string error;
        EXPECT_FALSE(Parse(c.args, error)) << c.args[0];
        EXPECT_EQ(error, c.message);
    }
}

TEST(CommandLineTest, UsageNamesTheRangesAndTheSoundOption) {
    const std::string usage = CommandLine::Usage();
    EXPECT_NE(usage.find("120 to 4320"), std::string::npos);
    EXPECT_NE(usage.find("1 to 864000"), std::string::npos);
    EXPECT_NE(usage.find("--sound"), std::string::npos);
    EXPECT_NE(usage.find("16:9, 4:3, 3:2, 18:9, 19.5:9, 20:9, 3:4"), std::string::npos);
    EXPECT_NE(usage.find("--scene N"), std::string::npos);
}

TEST(CommandLineTest, FilesMustBeUsableBeforeTheRunStarts) {
    testing_support::TempDir dir("cli");
    // `package` has the Resources folder an asset package needs and `empty` lacks it. `shots`
    // holds an old file that serves both as a screenshot to replace and as a path that is not a
    // folder.
    std::filesystem::create_directories(dir.path() / "package" / "Resources");
    std::filesystem::create_directories(dir.path() / "empty");
    std::filesystem::create_directories(dir.path() / "shots");
    std::ofstream(dir.File("shots/old.png")) << "old";

    struct Case { std::string assets, screenshot, message; };
    const Case cases[] = {
        {dir.File("package"), dir.File("shots/new.png"), ""},
        {dir.File("package"), dir.File("shots/old.png"), ""},  // an old screenshot is replaced
        {"", "", ""},
        {dir.File("missing"), "", "--assets " + dir.File("missing") + ": no such folder"},
        {dir.File("shots/old.png"), "", "--assets " + dir.File("shots/old.png") + ": no such folder"},
        {dir.File("empty"), "", "--assets " + dir.File("empty") + " is not an asset package: it has no Resources folder"},
        {"", dir.File("none/shot.png"),
         "cannot write the screenshot " + dir.File("none/shot.png") + ": the folder " + dir.File("none") + " does not exist"},
        {"", dir.File("shots"), "cannot write the screenshot " + dir.File("shots") + ": it is a folder"},
    };
    for (const Case& c : cases) {
        CommandLine cl;
        cl.assets = c.assets;
        cl.screenshot = c.screenshot;
        std::string error;
        // An empty message in the table stands for success: CheckFiles must then return true and
        // leave the error empty. Otherwise it must return false with exactly that text.
        EXPECT_EQ(cl.CheckFiles(error), c.message.empty()) << c.assets << " " << c.screenshot;
        EXPECT_EQ(error, c.message);
    }
}

}  // namespace
