#include "engine/platform/Application.h"

#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"

#include <atomic>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {
namespace {

// Configuration of the program, set once at start: it stays when the engine is reset.
std::string g_dataPath = "assets";

// Web pages, and the store's own links that the SDK builds for its pages of apps.
bool IsWebAddress(const std::string& url) {
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0 || url.rfind("market://", 0) == 0;
}

// The link is passed as one argument, never through a shell.
void OpenWithSystem(const std::string& url) {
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

struct RunState {
    std::atomic<bool> quit{false};
    bool focused = true;
    std::function<void(const std::string&)> opener = OpenWithSystem;
};

RunState& Run() { return EngineContext::Get<RunState>(); }

}  // namespace

void Application::Quit() {
    Log::Info("Application quit requested");
    Run().quit = true;
}

bool Application::IsQuitRequested() { return Run().quit; }

void Application::ClearQuitRequest() { Run().quit = false; }

// Checked before any opener, the system's or a test's, so nothing but a web address ever leaves.
void Application::OpenURL(const std::string& url) {
    if (!IsWebAddress(url)) {
        Log::Warning("OpenURL refused a link that is not a web address");
        return;
    }
    Run().opener(url);
}

void Application::SetUrlOpener(std::function<void(const std::string&)> opener) {
    Run().opener = opener ? std::move(opener) : std::function<void(const std::string&)>(OpenWithSystem);
}

const std::string& Application::dataPath() { return g_dataPath; }

void Application::SetDataPath(std::string path) { g_dataPath = std::move(path); }

std::string Application::streamingAssetsPath() { return g_dataPath + "/StreamingAssets"; }

bool Application::isFocused() { return Run().focused; }

void Application::SetFocused(bool focused) { Run().focused = focused; }

}  // namespace engine
