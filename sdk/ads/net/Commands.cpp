#include "sdk/ads/net/Commands.h"

namespace tavik::ads::sdk {

std::string Commands::GetValue(E command) {
    switch (command) {
        case E::_QURATOR_INIT: return "/init";
        case E::_QURATOR_SCENARIO_GET: return "/gs";
        case E::_QURATOR_RESERVE: return "";
        case E::_SESSION_TIME: return "/session";
        case E::_EVENT_INSTALL: return "/install";
        case E::_EVENT_RATE_APP: return "/ETRateApp";
        case E::_EVENT_ON_LOADED: return "/ETAdLoaded";
        case E::_EVENT_LOAD_FAILED: return "/ETLoadFailed";
        case E::_EVENT_SHOWING: return "/ETShow";
        case E::_EVENT_SHOW_ERROR: return "/ETShowError";
        case E::_EVENT_CLICK: return "/ETClick";
        case E::_EVENT_REWARD: return "/ETReward";
        case E::_CRASH_REPORT: return "/report";
    }
    return "";
}

}  // namespace tavik::ads::sdk
