#include "engine/platform/Application.h"

#include "engine/core/Log.h"

#include <atomic>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {
namespace {

std::atomic<bool> g_quit{false};
bool g_focused = true;
std::string g_dataPath = "assets";

// Only web links leave the program, and the link is passed as one argument, never through a shell.
void OpenWithSystem(const std::string& url) {
    if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0 && url.rfind("market://", 0) != 0) {
        Log::Warning("OpenURL refused a link that is not a web address");
        return;
    }
    // Double fork: the opener is adopted by init, so no zombie is left behind.
    const pid_t pid = fork();
    if (pid == 0) {
        if (fork() == 0) {
            execlp("xdg-open", "xdg-open", url.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        _exit(0);
    }
    if (pid < 0) {
        Log::Warning("OpenURL could not start xdg-open");
        return;
    }
    waitpid(pid, nullptr, 0);
}

std::function<void(const std::string&)>& Opener() {
    static std::function<void(const std::string&)> opener = OpenWithSystem;
    return opener;
}

}  // namespace

void Application::Quit() {
    Log::Info("Application quit requested");
    g_quit = true;
}

bool Application::IsQuitRequested() { return g_quit; }

void Application::ClearQuitRequest() { g_quit = false; }

void Application::OpenURL(const std::string& url) { Opener()(url); }

void Application::SetUrlOpener(std::function<void(const std::string&)> opener) {
    Opener() = opener ? std::move(opener) : std::function<void(const std::string&)>(OpenWithSystem);
}

const std::string& Application::dataPath() { return g_dataPath; }

void Application::SetDataPath(std::string path) { g_dataPath = std::move(path); }

std::string Application::streamingAssetsPath() { return g_dataPath + "/StreamingAssets"; }

bool Application::isFocused() { return g_focused; }

void Application::SetFocused(bool focused) { g_focused = focused; }

}  // namespace engine
