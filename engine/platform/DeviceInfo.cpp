/*
 * Answers questions about the device from the host name, uname and the locale variables. The
 * system language is the override kept in the engine context if one is set; otherwise the first
 * locale variable with a value is mapped to a language number.
 */
#include "engine/platform/DeviceInfo.h"

#include "engine/core/EngineContext.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <map>

namespace engine {

namespace {

constexpr int kUnknownLanguage = 42;

// Any negative code means no override, so a freshly created state follows the locale.
struct LanguageOverride {
    int code = -1;
};

std::string Trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
    return text;
}

std::string LocaleFromEnvironment() {
    // Ordered by POSIX precedence: LC_ALL beats LC_MESSAGES, which beats LANG. An empty variable
    // counts as unset.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return value;
    }
    return "";
}

}  // namespace

std::string DeviceInfo::deviceName() {
    std::ifstream file("/etc/hostname");
    std::string name;
    if (std::getline(file, name) && !Trimmed(name).empty()) return Trimmed(name);
    char buffer[256] = {};
    // The zeroed buffer and the size reduced by one keep the name terminated even if it is cut
    // short.
    if (gethostname(buffer, sizeof buffer - 1) == 0 && buffer[0] != '\0') return buffer;
    return "desktop";
}

std::string DeviceInfo::deviceModel() {
    utsname info{};
    if (uname(&info) != 0) return "desktop";
    return std::string(info.sysname) + " " + info.machine;
}

int DeviceInfo::systemLanguage() {
    const int code = EngineContext::Get<LanguageOverride>().code;
    return code >= 0 ? code : LanguageOfLocale(LocaleFromEnvironment());
}

void DeviceInfo::SetSystemLanguage(int code) { EngineContext::Get<LanguageOverride>().code = code; }

int DeviceInfo::LanguageOfLocale(const std::string& locale) {
    // Several codes may share a number: "iw" is the older code for Hebrew "he", and "nb" and "nn"
    // both count as Norwegian.
    static const std::map<std::string, int> codes = {
        {"af", 0},  {"ar", 1},  {"eu", 2},  {"be", 3},  {"bg", 4},  {"ca", 5},  {"cs", 7},
        {"da", 8},  {"nl", 9},  {"en", 10}, {"et", 11}, {"fo", 12}, {"fi", 13}, {"fr", 14}, {"de", 15},
        {"el", 16}, {"he", 17}, {"iw", 17}, {"hu", 18}, {"is", 19}, {"id", 20}, {"it", 21}, {"ja", 22},
        {"ko", 23}, {"lv", 24}, {"lt", 25}, {"no", 26}, {"nb", 26}, {"nn", 26}, {"pl", 27}, {"pt", 28},
        {"ro", 29}, {"ru", 30}, {"sh", 31}, {"hr", 31}, {"sr", 31}, {"bs", 31}, {"sk", 32}, {"sl", 33},
        {"es", 34}, {"sv", 35}, {"th", 36}, {"tr", 37}, {"uk", 38}, {"vi", 39},
    };
    // Keeps what precedes the territory, encoding or modifier: "de_DE.UTF-8" becomes "de", then
    // 15. Without a separator the whole name is looked up, so "C" ends as 42.
    const std::string language = locale.substr(0, locale.find_first_of("_.@-"));
    // Chinese is missing from the table because the region or script decides: "zh_TW" gives 41,
    // "zh_CN" gives 40.
    if (language == "zh") {
        const bool traditional = locale.find("TW") != std::string::npos || locale.find("HK") != std::string::npos ||
                                 locale.find("Hant") != std::string::npos;
        return traditional ? 41 : 40;
    }
    const auto found = codes.find(language);
    return found == codes.end() ? kUnknownLanguage : found->second;
}

}  // namespace engine
