#pragma once

#include "sdk/ads/common/EAdUnitType.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>

namespace tavik::ads::sdk {

// The rate record: when the rate dialog may be offered next and the question id sent back with the next
// rate result. Answer of the rate event; the init document may carry one too.
class TRate {
public:
    static inline int _RATE_APP_TIME_SHOW_NEXT = -1;
    static inline int _QID = -1;
    static inline int _MIN_COUNT_STAR_FOR_SHOW = -1;

    int N = -1;
    int Q = -1;
    int R = -1;

    // Handler of the rate result's answer.
    static void Parse(const std::string& _json, std::optional<EAdUnitType::E> _object);
    static TRate Read(const nlohmann::json& object);
    void Apply() const;
};

}  // namespace tavik::ads::sdk
