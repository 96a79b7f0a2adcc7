#pragma once

#include <functional>
#include <string>

namespace engine {

// The running program as the platform sees it: quitting, opening links, the package folders.
class Application {
public:
    static void Quit();
    static bool IsQuitRequested();
    static void ClearQuitRequest();

    // Opens a web link (http, https, or the store's market links) with the system's handler (desktop:
    // xdg-open); anything else is refused with a warning. Tests replace the opener until the engine is
    // reset. The quit request and the focus are the run's too; the asset folder stays.
    static void OpenURL(const std::string& url);
    static void SetUrlOpener(std::function<void(const std::string&)> opener);

    // Folder of the asset package; "Resources/" and "StreamingAssets/" lie below it.
    static const std::string& dataPath();
    static void SetDataPath(std::string path);
    static std::string streamingAssetsPath();

    static bool isFocused();
    static void SetFocused(bool focused);
};

}  // namespace engine
