#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct ProgramRun {
    int exitCode = -1;
    std::string output;  // stdout and stderr together
};

// Runs the built program with `args` (each quoted for the shell) and waits for it to end. A run that
// would not end is stopped after a minute (exit code 124) rather than holding up the whole test.
ProgramRun RunCarwash(const std::vector<std::string>& args) {
    std::string command = "timeout --kill-after=5 60 '" CARWASH_BINARY "'";
    for (const std::string& a : args) command += " '" + a + "'";
    command += " 2>&1";
    ProgramRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr) run.output += buffer.data();
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Mistakes on the command line end the program at once with exit code 2 and say what was wrong.
TEST(CarwashProgramTest, BadOptionsEndAtOnceWithTheReason) {
    testing_support::TempDir dir("program");
    struct Case { std::vector<std::string> args; std::string message; };
    const Case cases[] = {
        {{"--headless", "--frames", "-1"}, "carwash: --frames needs a whole number from 1 to 864000, not \"-1\""},
        {{"--headless", "--frames", "abc"}, "carwash: --frames needs a whole number from 1 to 864000, not \"abc\""},
        {{"--headless", "--frames", "9223372036854775807"}, "carwash: --frames needs a whole number from 1 to 864000"},
        {{"--headless", "--height", "100000"}, "carwash: --height needs a whole number from 120 to 4320"},
        {{"--headless", "--height", "0"}, "carwash: --height needs a whole number from 120 to 4320, not \"0\""},
        {{"--headless", "--aspect", "100000:1"}, "carwash: unknown screen shape \"100000:1\""},
        {{"--headless", "--assets", dir.File("missing")}, "carwash: --assets " + dir.File("missing") + ": no such folder"},
        {{"--headless", "--screenshot", dir.File("no/shot.png")}, "carwash: cannot write the screenshot " + dir.File("no/shot.png")},
        {{"--bogus"}, "carwash: unknown option --bogus"},
        {{"--headless", "--scene", "0"}, "carwash: scene 0 is not part of this build yet (1 and 2 are)"},
        {{"--headless", "--scene", "7"}, "carwash: --scene needs a whole number from 0 to 2, not \"7\""},
        {{"--headless", "--level", "Nowhere"}, "carwash: unknown level \"Nowhere\"; the levels are Menu, Introduction"},
        {{"--headless", "--level", "gallery"}, "carwash: unknown level \"gallery\""},
    };
    for (const Case& c : cases) {
        const ProgramRun run = RunCarwash(c.args);
        EXPECT_EQ(run.exitCode, 2) << c.args.back() << "\n" << run.output;
        EXPECT_EQ(run.output.rfind(c.message, 0), 0u) << run.output;
        EXPECT_EQ(run.output.find("Scene"), std::string::npos) << "the game started anyway:\n" << run.output;
    }
}

std::string CarwashHelp() { return RunCarwash({"--help"}).output; }

TEST(CarwashProgramTest, HelpListsTheOptionsAndEndsWell) {
    const ProgramRun run = RunCarwash({"--help"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.output.find("--sound"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("120 to 4320"), std::string::npos) << run.output;
}

// A headless run writes its screenshot and plays no sound on a device unless asked to.
TEST(CarwashProgramTest, HeadlessRunIsSilentAndWritesItsScreenshot) {
    testing_support::TempDir dir("program");
    const std::string shot = dir.File("shot.png");
    const ProgramRun run = RunCarwash({"--headless", "--frames", "3", "--height", "180", "--screenshot", shot});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
    EXPECT_NE(run.output.find("Screenshot after 3 frames written to " + shot), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("audio: "), std::string::npos) << "an audio device was opened:\n" << run.output;
}

// The settings panel can be started on its own, on a tall screen too; its switches go to the store named.
TEST(CarwashProgramTest, SettingsSceneStartsOnItsOwn) {
    testing_support::TempDir dir("program");
    ::setenv("CARWASH_PREFS", dir.File("prefs.sqlite").c_str(), 1);
    const std::string shot = dir.File("panel.png");
    const ProgramRun run = RunCarwash({"--headless", "--scene", "1", "--aspect", "3:4", "--frames", "40", "--height", "240", "--screenshot", shot});
    ::unsetenv("CARWASH_PREFS");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Scene Settings (1) loaded"), std::string::npos) << run.output;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
    EXPECT_TRUE(std::filesystem::exists(dir.File("prefs.sqlite")));
}

// The gallery can be started by name and runs without a warning.
TEST(CarwashProgramTest, LevelOptionStartsTheGallery) {
    testing_support::TempDir dir("program");
    const std::string shot = dir.File("gallery.png");
    const ProgramRun run = RunCarwash({"--headless", "--level", "Gallery", "--frames", "90", "--height", "360", "--screenshot", shot});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
    EXPECT_EQ(run.output.find("[warning]"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("No level template"), std::string::npos) << run.output;
    EXPECT_NE(CarwashHelp().find("--level NAME"), std::string::npos);
}

// A screenshot that passes the early check but cannot be written out at the end says why.
TEST(CarwashProgramTest, ScreenshotThatCannotBeWrittenSaysWhy) {
    ASSERT_TRUE(std::filesystem::exists("/dev/full"));
    const ProgramRun run = RunCarwash({"--headless", "--frames", "1", "--height", "180", "--screenshot", "/dev/full"});
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("Screenshot /dev/full could not be written: No space left on device"), std::string::npos)
        << run.output;
}

}  // namespace
