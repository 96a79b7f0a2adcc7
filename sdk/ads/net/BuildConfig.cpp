/*
 * Copies the five server bases from the settings into process-wide statics and tells by its prefix
 * whether an address can be used.
 */
#include "sdk/ads/net/BuildConfig.h"

#include "sdk/ads/common/TavikAdsSettings.h"

namespace tavik::ads::sdk {

void BuildConfig::Apply(const TavikAdsSettings& settings) {
    _URL_QURATOR = settings._URL_QURATOR;
    _URL_QURATOR_STATIC = settings._URL_QURATOR_STATIC;
    _URL_SESSION = settings._URL_SESSION;
    _URL_EVENT = settings._URL_EVENT;
    _URL_CRASH_REPORT = settings._URL_CRASH_REPORT;
}

// Takes full URLs too: an empty base with a path behind it starts with "/" and is refused.
bool BuildConfig::IsConfigured(const std::string& url) {
    return url.starts_with("http://") || url.starts_with("https://") || url.starts_with("file://");
}

bool BuildConfig::HasCurator() { return IsConfigured(_URL_QURATOR) || IsConfigured(_URL_QURATOR_STATIC); }

}  // namespace tavik::ads::sdk
