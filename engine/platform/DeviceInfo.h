#pragma once

#include <string>

namespace engine {

// What the platform tells about the device. On the desktop: the host name as the device name, the
// operating system and machine as the model, and the system language from the locale variables.
class DeviceInfo {
public:
    static std::string deviceName();
    static std::string deviceModel();
    // The language in the platform's numbering: 0 Afrikaans ... 10 English ... 41 Chinese traditional,
    // 42 unknown.
    static int systemLanguage();
    // Replaces the language the locale gives (tests, or a runner that knows better); below 0, or the
    // engine's reset, restores it.
    static void SetSystemLanguage(int code);

    // The numbering of a locale name such as "de_DE.UTF-8" or "zh_TW".
    static int LanguageOfLocale(const std::string& locale);
};

}  // namespace engine
