#pragma once

#include <cstdint>
#include <string>

namespace tavik::ads::sdk {

class TavikAdsSettings;

// The server bases (scheme and host, no trailing slash; "" = not configured) and the SDK's fixed periods.
class BuildConfig {
public:
    static inline std::string _URL_QURATOR;
    static inline std::string _URL_QURATOR_STATIC;
    static inline std::string _URL_SESSION;
    static inline std::string _URL_EVENT;
    static inline std::string _URL_CRASH_REPORT;

    static constexpr std::int64_t _MIN_REQUEST_PERIOD_ADUTIN = 89;
    static constexpr std::int64_t _TIMER_TO_NEXT_LOAD_SCENARIO = 55;
    static constexpr std::int64_t _TIMER_TO_NEXT_LOAD_SCENARIO_LOCAL = 21;

    static void Apply(const TavikAdsSettings& settings);
    // A URL on a configured base: one with a scheme the HTTP client serves.
    static bool IsConfigured(const std::string& url);
    // The curator or its mirror has a base: an init answer can come.
    static bool HasCurator();
};

}  // namespace tavik::ads::sdk
