#pragma once

#include <nlohmann/json_fwd.hpp>

namespace tavik::ads::sdk {

// The reward limits: at most D rewards a day, S shown in the last 24 hours, and the time N from which the
// next may be shown. Ignored as a whole when I is set.
class TQurator_Reward {
public:
    bool I = false;
    int D = 0;
    int S = 0;
    int N = 0;

    static TQurator_Reward Read(const nlohmann::json& object);
    void Apply() const;
};

}  // namespace tavik::ads::sdk
