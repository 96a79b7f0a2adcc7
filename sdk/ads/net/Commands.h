#pragma once

#include <cstdint>
#include <string>

namespace tavik::ads::sdk {

struct Commands {
    enum class E : std::int32_t {
        _QURATOR_INIT = 0,
        _QURATOR_SCENARIO_GET = 1,
        _QURATOR_RESERVE = 2,
        _SESSION_TIME = 3,
        _EVENT_INSTALL = 4,
        _EVENT_RATE_APP = 5,
        _EVENT_ON_LOADED = 9,
        _EVENT_LOAD_FAILED = 10,
        _EVENT_SHOWING = 11,
        _EVENT_SHOW_ERROR = 12,
        _EVENT_CLICK = 13,
        _EVENT_REWARD = 14,
        _CRASH_REPORT = 15,
    };

    // The command's path ("/init", ...); "" for the mirror and for values out of range.
    static std::string GetValue(E command);
};

}  // namespace tavik::ads::sdk
